#pragma once

#include <QWidget>

class ChannelActivityModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// Which channels carry voice now and who talks, with a level meter each;
// the instructor listens to one channel and talks on it as the coast
// station.
class ChannelsPage : public QWidget
{
    Q_OBJECT
public:
    ChannelsPage(ChannelActivityModel *activity, QWidget *parent = nullptr);

    void setChannels(const QStringList &channels, const QString &start);
    QString channel() const;
    bool isListening() const;
    // As the listen box does (the menu's way in).
    void toggleListening();
    // Who the instructor's voice goes out as.
    void showTalker(const QString &mmsi);

signals:
    // Listening on the loudspeaker was switched on or off, or, while on,
    // the channel changed.
    void listenChanged(bool on);
    void talkPressed(bool down);

private:
    QTableView *m_table;
    QComboBox *m_channelBox;
    QCheckBox *m_listenBox;
    QPushButton *m_talkButton;
    QLabel *m_talkerLabel;
};
