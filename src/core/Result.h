#pragma once

#include <QString>
#include <optional>
#include <utility>

// Why something was not done: the kind a caller decides by, and the user's
// words for it. Callers decide on the kind, never on the text.
struct Failure
{
    enum class Kind {
        Failed,    // anything else: the text says what
        PortInUse, // another program holds the port
        Exists,    // a file is there and may not be written over
        Link,      // a symbolic link where a file was named
        NotFound,  // nothing of the kind (a record's spurt, a channel)
    };
    Kind kind = Kind::Failed;
    QString text;
};

// The outcome of a step a caller must decide on: done, with its value, or
// not, with a Failure. The one result type at the boundaries between the
// layers and their callers (the windows and the command line show the
// text; exceptions stay inside a layer).
template <typename T = void>
class Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_failure(std::move(failure)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return *m_value; }
    Failure::Kind kind() const { return m_failure.kind; }
    const QString &text() const { return m_failure.text; }

private:
    std::optional<T> m_value;
    Failure m_failure;
};

template <>
class Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : m_ok(false), m_failure(std::move(failure)) {}

    bool ok() const { return m_ok; }
    explicit operator bool() const { return ok(); }
    Failure::Kind kind() const { return m_failure.kind; }
    const QString &text() const { return m_failure.text; }

private:
    bool m_ok = true;
    Failure m_failure;
};
