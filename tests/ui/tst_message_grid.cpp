/*
 * Checks MessageGrid as a view over a MessageLog: a header row on top, the log's rows below, a
 * spare empty row before the first call, and columns hidden at zero width. cell() takes the column
 * first, while gridModel() rows are log rows. Grid rows are one higher because of the header row.
 * The clickCell signal carries the grid row first and fires on mouse presses only, not on keys or
 * programmatic moves of the current row.
 */
#include "core/log/MessageLog.h"
#include "ui/widgets/MessageGrid.h"

#include <QAccessible>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

class TestMessageGrid : public QObject
{
    Q_OBJECT

private slots:
    void rowsCellsAndDecoration()
    {
        MessageLog log;
        MessageGrid grid(log);
        grid.gridModel()->setHeaders({"", "Received", "From"});
        // cell(1, 0) is column 1 of the header row.
        QCOMPARE(grid.rowCount(), 2); // the header row and one empty data row
        QCOMPARE(grid.cell(1, 0), QString("Received"));

        DscCall first, second;
        first.TXMMSI = "<b>2741</b>"; // shown as it came, not as markup
        second.TXMMSI = "269070001";
        log.append(LogEntry(first, QTime(10, 0), {}, AlarmClass::None));
        log.append(LogEntry(second, QTime(10, 1), {}, AlarmClass::None));
        // Log row 1 is the second call, which appears on grid row 2.
        log.markHandled(1, {MarkerShape::LeftArrow, {0, 255, 0}, {0, 128, 0}, "routine call"});
        QCOMPARE(grid.rowCount(), 3);
        QCOMPARE(grid.cell(2, 1), QString("<b>2741</b>"));
        QCOMPARE(grid.cell(2, 2), QString("269070001"));
        QCOMPARE(grid.gridModel()->marker(2).shape, MarkerShape::LeftArrow);
        // A handled row takes this background colour.
        QCOMPARE(grid.gridModel()->rowColour(2), QColor(240, 240, 224));
        QCOMPARE(grid.gridModel()->marker(1).shape, MarkerShape::None);
        // Out-of-range rows are ignored, not a crash.
        log.markHandled(99, {});
        log.markHandled(-1, {});
        QCOMPARE(grid.cell(2, 99), QString());

        // The marker is described in words for screen readers and tooltips.
        const QModelIndex marker = grid.gridModel()->index(1, 0);
        // Model row 1 is log row 1; its marker reads "sent" followed by the reason text the mark
        // was given.
        QCOMPARE(marker.data(Qt::AccessibleTextRole).toString(), QString("sent, routine call"));
        QCOMPARE(grid.gridModel()->index(1, 2).data(Qt::AccessibleTextRole).toString(), QString("269070001"));
    }

    void zeroWidthHidesAColumn()
    {
        MessageLog log;
        MessageGrid grid(log);
        grid.setColWidth(11, 0);
        // A non-zero width shows the column at exactly that many pixels.
        grid.setColWidth(1, 60);
        QVERIFY(grid.isColumnHidden(11));
        QCOMPARE(grid.colWidth(11), 0);
        QCOMPARE(grid.columnWidth(1), 60);
    }

    void onlyMousePressesRaiseClickCell()
    {
        MessageLog log;
        MessageGrid grid(log);
        grid.resize(600, 300);
        // Six rows, enough for rows below the one pressed.
        for (int r = 0; r < 6; ++r)
            log.append(LogEntry(DscCall(), QTime(10, 0), {}, AlarmClass::None));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy clicks(&grid, &MessageGrid::clickCell);

        // Model row 2 is grid row 3, so the signal carries 3 and 3.
        const QRect cell = grid.visualRect(grid.gridModel()->index(2, 3)); // grid row 3
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 3);
        QCOMPARE(clicks.at(0).at(1).toInt(), 3);
        QCOMPARE(grid.currentGridRow(), 3);

        const QHeaderView *header = grid.horizontalHeader();
        QTest::mousePress(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        // A press on the header still fires, with grid row 0.
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(clicks.at(1).at(0).toInt(), 0);

        QTest::mouseRelease(header->viewport(), Qt::LeftButton);
        grid.setFocus();
        // Neither the arrow key nor setCurrentGridRow fires the signal; the count stays 2.
        QTest::keyClick(&grid, Qt::Key_Down);
        grid.setCurrentGridRow(5);
        QCOMPARE(grid.currentGridRow(), 5);
        QCOMPARE(clicks.size(), 2);
    }
};

QTEST_MAIN(TestMessageGrid)
#include "tst_message_grid.moc"
