/*
 * Turns the navigation settings into a UDP destination and sends each DSC call's sentences there.
 * An unset m_to is the off state that isOn checks, so configure clears it first and sets it only
 * once an address has been accepted.
 */
#include "PlotterOutput.h"

#include <QCoreApplication>

#include "PlotterSentences.h"
#include "core/Logging.h"

Result<> PlotterOutput::configure(const NavigationSettings &settings)
{
    // Cleared first, so a disabled output or a rejected address leaves the output off even if it
    // was on before.
    m_to = QHostAddress();
    if (!settings.plotterOutput)
        return {};
    const QString host = settings.plotterHost.trimmed();
    const QHostAddress address = host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
                                     ? QHostAddress(QHostAddress::LocalHost)
                                     : QHostAddress(host);
    if (address.isNull())
        return Failure{Failure::Kind::Failed,
                       QCoreApplication::translate("PlotterOutput",
                                                   "The chart plotter's address %1 is not an IP address: "
                                                   "no DSC sentences go to it.")
                           .arg(host)};
    m_to = address;
    m_port = quint16(settings.plotterPort);
    return {};
}

void PlotterOutput::send(const DscCall &call)
{
    if (!isOn())
        return;
    QByteArray datagram;
    for (const QByteArray &sentence : plotter_sentences::for_call(call))
        datagram += sentence;
    // All of the call's sentences go in one datagram, which is counted only when it was written
    // whole.
    if (m_socket.writeDatagram(datagram, m_to, m_port) == datagram.size())
        ++m_sent;
    else
        qCDebug(lcSea) << "plotter sentence not sent:" << m_socket.errorString();
}
