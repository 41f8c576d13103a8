#include "ChannelsPage.h"

#include "ChannelActivityModel.h"
#include "LevelMeterDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

ChannelsPage::ChannelsPage(ChannelActivityModel *activity, QWidget *parent) : QWidget(parent)
{
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("channelTable"));
    table->setAccessibleName(QStringLiteral("Channels with voice"));
    table->setModel(activity);
    table->setItemDelegateForColumn(ChannelActivityModel::Level, new LevelMeterDelegate(table));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(ChannelActivityModel::Talker, 140);
    table->setColumnWidth(ChannelActivityModel::State, 180);

    channelBox = new QComboBox(this);
    channelBox->setObjectName(QStringLiteral("channelBox"));
    channelBox->setAccessibleName(QStringLiteral("Channel to listen and talk on"));
    listenBox = new QCheckBox(QStringLiteral("&Listen on the loudspeaker"), this);
    listenBox->setObjectName(QStringLiteral("listenBox"));
    talkButton = new QPushButton(QStringLiteral("Push to &talk (hold F8)"), this);
    talkButton->setObjectName(QStringLiteral("talkButton"));
    talkButton->setAccessibleName(QStringLiteral("Push to talk as the coast station"));
    talkerLabel = new QLabel(this);
    talkerLabel->setObjectName(QStringLiteral("talkerLabel"));

    auto *label = new QLabel(QStringLiteral("C&hannel:"), this);
    label->setBuddy(channelBox);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(channelBox);
    row->addWidget(listenBox);
    row->addWidget(talkButton);
    row->addWidget(talkerLabel, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(table);
    // A double-click on a channel with voice tunes to it.
    connect(table, &QTableView::doubleClicked, this, [this, activity](const QModelIndex &index) {
        const int i = channelBox->findText(activity->index(index.row(), 0).data().toString());
        if (i >= 0)
            channelBox->setCurrentIndex(i);
    });
}

void ChannelsPage::setChannels(const QStringList &channels, const QString &start)
{
    channelBox->clear();
    channelBox->addItems(channels);
    channelBox->setCurrentIndex(std::max(0, int(channels.indexOf(start))));
}

QString ChannelsPage::channel() const
{
    return channelBox->currentText();
}
