#pragma once

#include "DscProtocol.h"
#include "DscTransport.h"
#include "core/net/UdpClient.h"
#include "core/net/UdpServer.h"

// DSC over UDP: local-mode datagrams to this host by name, network-mode
// datagrams to the broadcast address; reception on the receive port.
class UdpDscTransport : public DscTransport
{
    Q_OBJECT
public:
    // A station receives on the DSC receive port; a practice partner or a
    // console on the same PC takes the data port instead.
    explicit UdpDscTransport(QObject *parent = nullptr, quint16 receivePort = dsc::ReceivePort);

    void send(const DscDestination &to, const QString &text, const QString &station) override;
    void startReceiving() override;
    void stopReceiving() override;
    bool isReceiving() const override;

    UdpClient &client() { return m_client; }
    UdpServer &server() { return m_server; }

private:
    UdpClient m_client;
    UdpServer m_server;
};
