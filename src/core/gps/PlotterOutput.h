#pragma once

#include <QHostAddress>
#include <QUdpSocket>

#include "core/Result.h"
#include "core/config/NavigationSettings.h"
#include "core/dsc/DscCall.h"

// The DSC calls of a station for a chart plotter: each as its $CDDSC (and
// $CDDSE) sentences in one UDP datagram to the address chosen in Setup
// (the trainee's own PC, usually). Off unless chosen. GUI thread.
class PlotterOutput
{
public:
    // Takes the address chosen; a name other than "localhost" or an
    // address that is none says why and sends nothing.
    Result<> configure(const NavigationSettings &settings);
    bool isOn() const { return !m_to.isNull(); }
    // Sends the call's sentences (nothing while off).
    void send(const DscCall &call);
    quint64 sent() const { return m_sent; }

private:
    QUdpSocket m_socket;
    QHostAddress m_to;
    quint16 m_port = 0;
    quint64 m_sent = 0;
};
