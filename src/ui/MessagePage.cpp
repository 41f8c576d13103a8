/*
 * Builds the message page: a grid bound to the station's log, nine call buttons that each run a
 * composer, and six acknowledgement buttons that follow the row the trainee picks. A click or key
 * move on a row asks the station which acknowledgements fit that log entry, enables just those
 * buttons and records the entry in m_selectedRow for acknowledge(). Newly logged calls either
 * leave a chosen row alone or move the grid to the newest call and disable stale answers. Rows
 * removed from the log shift m_selectedRow. grow() scales the grid from the geometry recorded at
 * the end of construction.
 */
#include "MessagePage.h"

#include "AckComposer.h"
#include "CallComposer.h"
#include "Modal.h"
#include "core/station/Station.h"
#include "widgets/MessageGrid.h"
#include "widgets/StationControls.h"

#include <QGroupBox>
#include <QPushButton>

using namespace station_controls;

MessagePage::MessagePage(Station &station, QWidget *parent) : QWidget(parent), m_station(station)
{
    setObjectName(QStringLiteral("page_message"));
    m_grid = new MessageGrid(station.log(), this);
    m_grid->setObjectName(QStringLiteral("message_grid"));
    m_grid->setGeometry(4, 4, 830, 318);
    // Column 0 has a blank header; grid row 0 is this header row, so log row n shows as grid row n
    // + 1 throughout.
    m_grid->gridModel()->setHeaders({QString(), tr("Received"), tr("From"), tr("To"), tr("Format"), tr("Category"),
                                     tr("Informations"), tr("Nature"), tr("Latitude"), tr("Longitude"), tr("POS Time"),
                                     QStringLiteral("CH")});
    m_grid->setAccessibleName(tr("Message log"));
    m_grid->setColWidth(1, 60);
    // The loops set default widths; the lines below then override columns 5 and 6 and set the
    // rest.
    for (int c = 2; c <= 5; ++c)
        m_grid->setColWidth(c, 70);
    for (int c = 6; c <= 9; ++c)
        m_grid->setColWidth(c, 85);
    // The information words whole ("POS REQUEST"); the category's are short.
    m_grid->setColWidth(5, 64);
    m_grid->setColWidth(6, 91);
    m_grid->setColWidth(10, 60);
    m_grid->setColWidth(11, 50);
    m_grid->setColWidth(0, 30);
    // With the twelve columns named above the widths add up to 820, so the grid becomes 830 wide;
    // its height is kept.
    int sum = 0;
    for (int c = 0; c < LogColumnCount; ++c)
        sum += m_grid->colWidth(c);
    m_grid->resize(sum + 10, m_grid->height());

    using call_builder::AllShipsKind;
    using call_builder::IndividualKind;
    callFrame = frame(this, "AdvGroupBox1", tr("  DSC Call  "), QRect(4, 328, 416, 94));
    // Each entry gives a button's object name, caption, position and the composer it runs with the
    // window as parent.
    struct CallButton
    {
        const char *name, *caption;
        int x, y;
        std::function<void()> compose;
    };
    Station &s = m_station;
    // Columns 80 pixels apart, on two rows at y 25 and 56.
    const int x[] = {7, 87, 167, 247, 327};
    const CallButton calls[] = {
        {"spb_routine", "ROUTINE", x[0], 25, [this, &s] { call_composer::routine_call(s, window()); }},
        {"spb_group", "GROUP", x[1], 25, [this, &s] { call_composer::group_call(s, window()); }},
        {"spb_safety", "SAFETY", x[2], 25,
         [this, &s] { call_composer::all_ships_call(s, window(), AllShipsKind::Safety); }},
        {"spb_urgency", "URGENCY", x[3], 25,
         [this, &s] { call_composer::all_ships_call(s, window(), AllShipsKind::Urgency); }},
        {"spb_distress", "DISTRESS", x[4], 25, [this, &s] { call_composer::distress_alert(s, window()); }},
        {"spb_posreq", "POS REQ", x[0], 56,
         [this, &s] { call_composer::individual_call(s, window(), IndividualKind::PositionRequest); }},
        {"spb_posrep", "POS RPT", x[1], 56, [this, &s] { call_composer::position_report(s, window()); }},
        {"spbpoll", "POLLING", x[2], 56,
         [this, &s] { call_composer::individual_call(s, window(), IndividualKind::Polling); }},
        {"spb_test", "TEST", x[3], 56,
         [this, &s] { call_composer::individual_call(s, window(), IndividualKind::Test); }},
    };
    for (const CallButton &c : calls) {
        QPushButton *b = bold_button(callFrame, c.name, QLatin1String(c.caption), QRect(c.x, c.y, 75, 25));
        // The composer is copied into the slot, because the calls array is local and ends with the
        // constructor.
        connect(b, &QPushButton::clicked, this, [compose = c.compose] { modal::guarded(compose); });
    }

    ackFrame = frame(this, "AdvGroupBox3", tr("  DSC Acknowledgement"), QRect(426, 328, 408, 94));
    struct AckButton
    {
        AckKind kind;
        const char *name, *caption;
        QRect geometry;
    };
    const AckButton acks[] = {
        // Wide enough for their bold captions, on two even rows.
        {AckKind::Distress, "spb_distAck", "DISTRESS ACK", QRect(5, 25, 98, 25)},
        {AckKind::Routine, "spb_RoutineACK", "ROUTINE ACK", QRect(105, 25, 98, 25)},
        {AckKind::Test, "spb_testAck", "TEST ACK", QRect(205, 25, 98, 25)},
        {AckKind::Polling, "spb_pollAck", "POLLING ACK", QRect(305, 25, 98, 25)},
        {AckKind::PosRequest, "spb_PosAck", "POS REQ ACK", QRect(5, 56, 98, 25)},
        {AckKind::PosReport, "spb_posRepAck", "POS RPT ACK", QRect(105, 56, 98, 25)},
    };
    for (const AckButton &a : acks) {
        QPushButton *b = bold_button(ackFrame, a.name, QLatin1String(a.caption), a.geometry);
        // Off until clickCell finds that the chosen row fits them.
        b->setEnabled(false);
        // Indexed by the kind's value, so ackButton(kind) and clickCell's fits[i] must use the
        // same order of kinds.
        m_ackButtons[size_t(a.kind)] = b;
        connect(b, &QPushButton::clicked, this, [this, kind = a.kind] { acknowledge(kind); });
    }

    connect(m_grid, &MessageGrid::clickCell, this, &MessagePage::clickCell);
    // The keys and a screen reader choose a row as a click does.
    connect(m_grid, &MessageGrid::currentRowMoved, this, [this](int row) { clickCell(row, 1); });
    // Recorded before any grow() call, which always works from these sizes.
    m_designedGrid = m_grid->geometry();
    m_designedFramesTop = callFrame->y();
    connect(&station, &Station::callLogged, this, &MessagePage::callLogged);
    connect(&station.log(), &MessageLog::rowsRemoved, this, [this](int count) {
        // The index shifts down by count to stay on the same entry. For example, 5 with 3 rows
        // removed becomes 2, while 5 with 7 removed becomes -2 and is reset below.
        m_selectedRow -= count;
        // The row the buttons offered an answer to has left the log.
        if (m_selectedRow < 0) {
            m_selectedRow = -1;
            m_chosen = false;
            for (QPushButton *b : m_ackButtons)
                b->setEnabled(false);
        }
    });
}

void MessagePage::grow(int wider, int taller)
{
    // Sizes come from the recorded geometry, not the current one, so repeated calls do not add up.
    // With wider 100 the grid is 930 wide.
    m_grid->resize(m_designedGrid.width() + wider, m_designedGrid.height() + taller);
    // The frames keep their x and move down by taller.
    for (QWidget *frame : {static_cast<QWidget *>(callFrame), static_cast<QWidget *>(ackFrame)})
        frame->move(frame->x(), m_designedFramesTop + taller);
}

// row is a log index; the grid shows it one row lower because of the header.
void MessagePage::callLogged(int row)
{
    // The row the trainee chose stays chosen, its answers offered.
    if (m_chosen) {
        m_grid->keepCurrentRowForNewRows();
        return;
    }
    // Else the log shows the newest call; the answers offered before are stale,
    // a position report's excepted.
    for (AckKind kind : {AckKind::Distress, AckKind::Routine, AckKind::PosRequest, AckKind::Polling, AckKind::Test})
        ackButton(kind)->setEnabled(false);
    m_grid->setCurrentGridRow(row + 1);
}

void MessagePage::clickCell(int gridRow, int)
{
    // A row of the log, not the header or a place where none is yet.
    m_chosen = gridRow >= 1 && gridRow < m_grid->rowCount();
    if (m_chosen)
        m_grid->setCurrentGridRow(gridRow);
    // The header row fits nothing.
    const std::array<bool, 6> fits = gridRow >= 1 ? m_station.acknowledgementsFor(gridRow - 1) : std::array<bool, 6>{};
    // m_selectedRow changes only when some answer fits; otherwise it keeps its old value while
    // every button goes off.
    for (size_t i = 0; i < fits.size(); ++i) {
        m_ackButtons[i]->setEnabled(fits[i]);
        if (fits[i])
            m_selectedRow = gridRow - 1;
    }
}

void MessagePage::acknowledge(AckKind kind)
{
    // These buttons go off once used; the others stay for another answer.
    const bool once = kind == AckKind::Distress || kind == AckKind::PosReport || kind == AckKind::Polling;
    // The button goes off whether the composer returns or throws; the exception is rethrown so it
    // still reaches modal::guarded.
    modal::guarded([&] {
        try {
            ack_composer::acknowledge(m_station, window(), m_selectedRow, kind);
        } catch (...) {
            if (once)
                ackButton(kind)->setEnabled(false);
            throw;
        }
        if (once)
            ackButton(kind)->setEnabled(false);
    });
}
