/*
 * Builds the classroom server's connection from the settings and hands out call transports and
 * voice routes that agree with it. A connection exists only while the settings name a server.
 * reconfigure stores every change but rebuilds the connection only when the server keys differ, so
 * a new mode or port keeps it. open and close act on that connection and do nothing over UDP.
 */
#include "ClassroomLink.h"

#include "core/dsc/MqttDscTransport.h"
#include "core/dsc/UdpDscTransport.h"
#include "core/net/MqttConnection.h"

ClassroomLink::ClassroomLink() : ClassroomLink(ClassroomSettings()) {}

ClassroomLink::ClassroomLink(const ClassroomSettings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    makeConnection();
}

ClassroomLink::~ClassroomLink() = default;

void ClassroomLink::makeConnection()
{
    // Resetting first means a switch to UDP leaves no connection, so connection() is null and
    // dscTransport falls back to UDP.
    m_connection.reset();
    if (!viaServer())
        return;
    m_connection = std::make_unique<MqttConnection>();
    connect(m_connection.get(), &MqttConnection::connected, this, &ClassroomLink::connected);
    connect(m_connection.get(), &MqttConnection::disconnected, this, &ClassroomLink::disconnected);
}

bool ClassroomLink::reconfigure(const ClassroomSettings &settings)
{
    const bool changed = !(settings.server == m_settings.server);
    m_settings = settings;
    if (changed)
        makeConnection();
    return changed;
}

Result<> ClassroomLink::open()
{
    // A connection that is not Closed is left alone, so a second open returns success without
    // reconnecting.
    if (!m_connection || m_connection->state() != MqttConnection::State::Closed)
        return {};
    // Invalid server keys stop it before any open is tried; otherwise open may still fill error.
    QString error = m_settings.server.problem();
    if (error.isEmpty())
        m_connection->open(MqttConnection::Options::of(m_settings.server), &error);
    if (!error.isEmpty())
        return Failure{Failure::Kind::Failed, error};
    return {};
}

void ClassroomLink::close()
{
    if (m_connection)
        m_connection->close();
}

std::unique_ptr<DscTransport> ClassroomLink::dscTransport(quint16 receivePort) const
{
    if (m_connection)
        return std::make_unique<MqttDscTransport>(m_connection.get(), m_settings.server.room, receivePort);
    return std::make_unique<UdpDscTransport>(nullptr, receivePort);
}

VoiceRoute ClassroomLink::voiceRoute(MqttConnection *voiceConnection) const
{
    VoiceRoute route;
    route.basePort = m_settings.basePort;
    if (viaServer()) {
        route.connection = voiceConnection ? voiceConnection : m_connection.get();
        route.room = m_settings.server.room;
    } else {
        route.destination = m_settings.voiceDestination();
    }
    return route;
}
