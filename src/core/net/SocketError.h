#pragma once

#include <QString>
#include <stdexcept>

// What the network refused: a send, or a port to receive on. The text says
// why in the user's words; the kind is what a caller decides on (a held
// port is told by its kind, never by comparing texts).
class SocketError : public std::runtime_error
{
public:
    enum class Kind { Refused, PortInUse };

    explicit SocketError(const QString &text, Kind kind = Kind::Refused)
        : std::runtime_error(text.toStdString()), m_kind(kind)
    {}
    QString message() const { return QString::fromStdString(what()); }
    Kind kind() const { return m_kind; }

    // Whether error is a port another program holds.
    static bool isPortInUse(const std::exception &error)
    {
        const auto *socket = dynamic_cast<const SocketError *>(&error);
        return socket && socket->kind() == Kind::PortInUse;
    }

private:
    Kind m_kind;
};
