/*
 * Builds the instructor's channel panel: a table over the shared ChannelActivityModel, with a
 * level meter on the Level column, above a row holding the channel box, the listen box and the
 * push-to-talk button. The page plays and sends nothing itself. It re-emits listening and talking
 * as listenChanged and talkPressed, and callers read channel() for where. setChannels fills the
 * channel box; a double-click on a table row selects that channel in it.
 */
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
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("channelTable"));
    m_table->setAccessibleName(tr("Channels with voice"));
    m_table->setModel(activity);
    // The delegate is parented to the table and goes with it.
    m_table->setItemDelegateForColumn(ChannelActivityModel::Level, new LevelMeterDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(ChannelActivityModel::Talker, 140);
    m_table->setColumnWidth(ChannelActivityModel::State, 180);

    m_channelBox = new QComboBox(this);
    m_channelBox->setObjectName(QStringLiteral("channelBox"));
    m_channelBox->setAccessibleName(tr("Channel to listen and talk on"));
    m_listenBox = new QCheckBox(tr("&Listen on the loudspeaker"), this);
    m_listenBox->setObjectName(QStringLiteral("listenBox"));
    m_talkButton = new QPushButton(tr("Push to &talk (hold F8)"), this);
    m_talkButton->setObjectName(QStringLiteral("talkButton"));
    m_talkButton->setAccessibleName(tr("Push to talk as the coast station"));
    m_talkerLabel = new QLabel(this);
    m_talkerLabel->setObjectName(QStringLiteral("talkerLabel"));

    auto *label = new QLabel(tr("C&hannel:"), this);
    label->setBuddy(m_channelBox);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_channelBox);
    row->addWidget(m_listenBox);
    row->addWidget(m_talkButton);
    row->addWidget(m_talkerLabel, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_table);
    // A double-click on a channel with voice tunes to it.
    connect(m_table, &QTableView::doubleClicked, this, [this, activity](const QModelIndex &index) {
        // Column 0 holds the channel text, which is matched against the box's items. A channel not
        // offered in the box changes nothing.
        const int i = m_channelBox->findText(activity->index(index.row(), 0).data().toString());
        if (i >= 0)
            m_channelBox->setCurrentIndex(i);
    });
    connect(m_listenBox, &QCheckBox::toggled, this, &ChannelsPage::listenChanged);
    // Changing the channel while listening re-emits true so the listener can retune; while not
    // listening, nothing is sent.
    connect(m_channelBox, &QComboBox::currentTextChanged, this, [this] {
        if (m_listenBox->isChecked())
            emit listenChanged(true);
    });
    // Pressing and releasing the button become talkPressed(true) and talkPressed(false).
    connect(m_talkButton, &QPushButton::pressed, this, [this] { emit talkPressed(true); });
    connect(m_talkButton, &QPushButton::released, this, [this] { emit talkPressed(false); });
}

bool ChannelsPage::isListening() const
{
    return m_listenBox->isChecked();
}

void ChannelsPage::toggleListening()
{
    // toggle() fires toggled, so listenChanged is emitted just as for a click.
    m_listenBox->toggle();
}

void ChannelsPage::showTalker(const QString &mmsi)
{
    m_talkerLabel->setText(tr("You talk as %1").arg(mmsi));
}

void ChannelsPage::setChannels(const QStringList &channels, const QString &start)
{
    m_channelBox->clear();
    m_channelBox->addItems(channels);
    // If start is not in the list, indexOf gives -1 and the first channel is chosen instead.
    m_channelBox->setCurrentIndex(std::max(0, int(channels.indexOf(start))));
}

QString ChannelsPage::channel() const
{
    return m_channelBox->currentText();
}
