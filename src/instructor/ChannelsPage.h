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

    QTableView *table;
    QComboBox *channelBox;
    QCheckBox *listenBox;
    QPushButton *talkButton;
    QLabel *talkerLabel;
};
