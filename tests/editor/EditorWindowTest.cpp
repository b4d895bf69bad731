/*
 * Drives a real EditorWindow offscreen in a temporary application directory that holds a map/
 * folder. The first case checks the layout against fixed pixel sizes (twips divided by 15), tile
 * picks and painting through palette and board, message-box texts, the trial run through a small
 * shell script set as the game program, the map check's marking, scaling and strip scrolling. The
 * second covers generation, undo and redo keys, and the base-pattern window's button states, cell
 * toggling and its question on closing. Modal boxes block the call that raised them, so both cases
 * answer them from a QTimer polling activeModalWidget every 10 ms, started before the triggering
 * action and stopped after it.
 */
#include "BaseMazeWindow.h"
#include "EditorWindow.h"
#include "PaletteStrip.h"
#include "StageMapFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The real window offscreen: presses on palette thumbnails pick tiles, presses
// on the board paint once it is enabled, and the scroll bar slides the strip
// until its last group shows whole.
TEST(EditorWindow, PaletteBoardAndScrolling)
{
    // The temporary directory is the application directory; map/ exists so saves have somewhere to
    // go, and everything is removed when the case ends.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("map"));
    EditorWindow w(dir.path());
    w.show();
    // Waiting for exposure lets the layout settle before any geometry is compared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("   Quorral！ ---  Ver 4.0  Tessaly"));
    EXPECT_EQ(w.centralWidget()->size(), QSize(644, 527));
    QStringList menu;
    for (QAction* a : w.menuBar()->actions())
        menu << a->objectName() + QLatin1Char(' ') + a->text() + QLatin1Char(' ') + a->shortcut().toString();
    EXPECT_EQ(menu, (QStringList{"SaveFile 儲存 Ctrl+S", "LoadFile 載入 Ctrl+O", "Generate_Maze 產生迷宮 Ctrl+G",
                                 "PlayMap 試玩 Ctrl+T", "CheckMap 檢查地圖 Ctrl+K", "View 檢視 "}));
    // The strip's window over its scroll bar under the board, the column on the right.
    const QWidget* window = w.findChild<QWidget*>(QStringLiteral("Frame5"));
    const QWidget* bar = w.findChild<QWidget*>(QStringLiteral("HScroll1"));
    ASSERT_TRUE(window && bar);
    // 7575 twips / 15 = 505 px, in integer division.
    EXPECT_EQ(window->width(), 7575 / 15);
    EXPECT_EQ(bar->width(), window->width());
    EXPECT_GE(window->y(), 404);
    // The scroll bar starts 2 px below the strip's window.
    EXPECT_EQ(bar->y(), window->y() + window->height() + 2);
    EXPECT_LE(bar->geometry().bottom(), 527);
    const QWidget* maze = w.findChild<QWidget*>(QStringLiteral("Maze"));
    EXPECT_EQ(maze->size(), QSize(90, 90));
    for (const char* tile : {"NowImg", "NewImg"})
        EXPECT_EQ(w.findChild<QWidget*>(QString::fromLatin1(tile))->size(), QSize(25, 25)) << tile;
    // The widest code shows whole in both tile boxes.
    w.model().pick(EditorModel::LeftButton, 122);
    w.model().pick(EditorModel::RightButton, 122);
    w.sync();
    for (const char* label : {"Label2", "Label3"}) {
        const auto* l = w.findChild<QLabel*>(QString::fromLatin1(label));
        EXPECT_EQ(l->text(), QStringLiteral("代碼 122"));
        // The text's advance must fit the label's contents rect, so nothing is clipped.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << label;
    }
    // The picture is saved for a person to look at; nothing reads it back.
    w.grab().save(QStringLiteral(MIBBET_BINARY_DIR "/editor-offscreen.png"));
    for (const char* name : {"Text1", "Maze", "Command3", "Command2", "NowImg", "NewImg", "Command5", "Command6",
                             "Command1", "Command4"}) {
        const QWidget* c = w.findChild<QWidget*>(QString::fromLatin1(name));
        const QRect r(c->mapTo(w.centralWidget(), QPoint(0, 0)), c->size());
        // Each control must lie in the right-hand column of the 644 by 527 central widget: left at
        // 524 or more, right below 644, bottom above 527.
        EXPECT_TRUE(r.left() >= 524 && r.right() < 644 && r.bottom() < 527) << name;
    }
    // "儲存" before any editing says so; a typed code shows as typed, markup and all.
    QString said;
    bool plain = false;
    QTimer poll;
    // A modal box runs its own event loop, so the timer fires inside it; the lambda records title
    // and text, notes whether the text is plain, and accepts, which lets the triggering call
    // return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said = box->windowTitle() + QStringLiteral(": ") + box->text();
            plain = box->textFormat() == Qt::PlainText;
            box->accept();
        }
    });
    poll.start(10);
    // Action 0 is SaveFile, as the menu check above fixed.
    w.menuBar()->actions().at(0)->trigger();
    EXPECT_EQ(said, QStringLiteral("錯誤: 編輯錯誤\n您還未編輯任何地圖"));
    // Markup is typed on purpose: the box must quote it verbatim and show it as plain text, not
    // bold.
    w.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("<b>1</b>"));
    w.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    poll.stop();
    EXPECT_TRUE(said.contains(QStringLiteral("「<b>1</b>」"))) << said.toStdString();
    EXPECT_TRUE(plain);

    // "試玩" hands the game the map as it stands, in a scratch file outside
    // map/; "檢查地圖" frames on the board the cells it is about.
    QFile game(dir.path() + QStringLiteral("/game.sh")); // keeps the map it is given
    ASSERT_TRUE(game.open(QIODevice::WriteOnly));
    // $0 is the script's own path, so the script copies its second argument to game.sh.map beside
    // itself.
    game.write("#!/bin/sh\ncp \"$2\" \"$0.map\"\n");
    game.close();
    game.setPermissions(game.permissions() | QFile::ExeOwner);
    // The script copies $2, so this relies on the map path arriving as the second argument.
    w.testGame().gameProgram = game.fileName();
    Board& edited = w.model().EdBoard;
    // EdBoard is indexed (column, row); the four neighbours of (20, 5) are set to 1.
    edited(19, 5) = edited(21, 5) = edited(20, 4) = edited(20, 6) = 1; // a ball walled in at (20, 5)
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    const std::string played = QFile::encodeName(game.fileName() + QStringLiteral(".map")).toStdString();
    // qWaitFor keeps the event loop running until the copy reads back as the edited board, or its
    // timeout passes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stagemap::read(played).board == edited; }));
    EXPECT_FALSE(w.testGame().mapFile().startsWith(dir.path()));
    // map/ stays empty: a trial run saves nothing into the application's maps.
    EXPECT_TRUE(QDir(dir.path() + QStringLiteral("/map")).isEmpty());
    poll.start(10);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    poll.stop();
    EXPECT_TRUE(said.startsWith(QStringLiteral("地圖檢查: 這張地圖無法過關：\n1 顆球")));
    const QImage shown = w.findChild<EditorBoard*>(QStringLiteral("FG"))->grab().toImage();
    // At 20 px a cell, x 401 and y 110 lie just inside the left edge of cell (20, 5), which must
    // be marked in magenta, while the same spot of (19, 5) must not.
    EXPECT_EQ(shown.pixelColor(20 * 20 + 1, 5 * 20 + 10), QColor(255, 0, 255));
    EXPECT_NE(shown.pixelColor(19 * 20 + 1, 5 * 20 + 10), QColor(255, 0, 255));

    auto* strip = w.findChild<PaletteStrip*>();
    auto* board = w.findChild<EditorBoard*>(QStringLiteral("FG"));
    ASSERT_TRUE(strip && board);
    // An empty rect would mean code 11 has no thumbnail; the assert stops the clicks below from
    // landing nowhere.
    const QRect grapes = strip->thumbnailOf(11);
    ASSERT_FALSE(grapes.isEmpty());
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, grapes.center());
    QTest::mouseClick(strip, Qt::RightButton, Qt::NoModifier, strip->thumbnailOf(80).center());
    // The middle button's pick shows in neither label, which the two checks below confirm.
    QTest::mouseClick(strip, Qt::MiddleButton, Qt::NoModifier, strip->thumbnailOf(15).center());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("代碼 11"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("代碼 80"));

    // (5, 5) lies in cell (0, 0); the board is disabled, so the cell stays 0.
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(w.model().EdBoard(0, 0), 0) << "disabled until a load or a generation";
    w.model().boardEnabled = true;
    w.sync();
    // (519, 399) is the last pixel of cell (25, 19), and (20, 0) the first pixel of cell (1, 0);
    // left paints 11 and right paints 80.
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(25 * 20 + 19, 19 * 20 + 19));
    QTest::mouseClick(board, Qt::RightButton, Qt::NoModifier, QPoint(20, 0));
    EXPECT_EQ(w.model().EdBoard(25, 19), 11);
    EXPECT_EQ(w.model().EdBoard(1, 0), 80);

    // Grown by whole factors, a press still paints the cell under the pointer.
    for (int factor : {2, 3}) {
        w.setFactor(factor);
        // The factor may take effect later, so the check retries for up to 2 s.
        QTRY_COMPARE_WITH_TIMEOUT(w.factor(), factor, 2000);
        auto* view = w.findChild<QGraphicsView*>();
        ASSERT_NE(view, nullptr);
        // The 9 extra pixels leave a margin around the centred board, so the viewport's first
        // pixel must be the window colour.
        w.resize(w.sizeAt(factor) + QSize(9, 9)); // centred, in a margin of the window's colour
        QTRY_COMPARE_WITH_TIMEOUT(view->size(), w.centralWidget()->size(), 2000);
        EXPECT_EQ(view->viewport()->grab().toImage().pixel(0, 0), w.palette().color(QPalette::Window).rgb());
        const QPointF cell(factor * 20 + 19, 4 * 20 + 1); // the far corner of (factor, 4)
        // The point goes board to its window, to the proxy's scene, then to view coordinates; for
        // factor 2 the cell point is (59, 81).
        const QPoint at = view->mapFromScene(board->window()->graphicsProxyWidget()->mapToScene(board->mapTo(board->window(), cell.toPoint())));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(w.model().EdBoard(factor, 4), 11) << "factor " << factor;
        // The neighbour (factor + 1, 4) must stay 0, so scaling does not spill a press into the
        // next cell.
        EXPECT_EQ(w.model().EdBoard(factor + 1, 4), 0) << "factor " << factor;
    }
    w.setFactor(1);
    // The offscreen screen holds the window at 1x only.
    auto* view = w.menuBar()->findChild<QMenu*>(QStringLiteral("View"));
    ASSERT_NE(view, nullptr);
    // Emitting aboutToShow refreshes the menu's enabled and checked states without opening it.
    emit view->aboutToShow();
    ASSERT_EQ(view->actions().size(), 3);
    EXPECT_TRUE(view->actions().value(0)->isEnabled() && view->actions().value(0)->isChecked()) << "the size drawn";
    EXPECT_FALSE(view->actions().value(2)->isEnabled()) << "3倍 does not fit " << w.screen()->availableGeometry().width();

    // Thumbnails of 17 px, columns and rows 16 px (240 twips) apart: the
    // four-piece group's first picture, 105 106 over 107 108.
    EXPECT_EQ(strip->width(), 10110 / 15);
    const QRect a = strip->thumbnailOf(105), b = strip->thumbnailOf(106), c = strip->thumbnailOf(107);
    EXPECT_EQ(a.size(), QSize(17, 17));
    // 240 twips / 15 = 16 px between columns and between rows.
    EXPECT_EQ(b.topLeft() - a.topLeft(), QPoint(16, 0));
    EXPECT_EQ(c.topLeft() - a.topLeft(), QPoint(0, 16));
    EXPECT_EQ(strip->thumbnailOf(0).top(), strip->thumbnailOf(1).top());
    // Every thumbnail stands inside the strip; the last group ends inside it.
    int right = 0;
    for (const auto& group : EditorModel::palette())
        for (const auto& column : group.columns)
            for (TileCode code : column) {
                const QRect r = strip->thumbnailOf(code);
                EXPECT_TRUE(strip->rect().contains(r)) << code;
                right = std::max(right, r.right());
            }
    auto* scroll = w.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    EXPECT_EQ((std::vector<int>{scroll->minimum(), scroll->maximum(), scroll->singleStep(), scroll->pageStep()}),
              (std::vector<int>{0, 2535, 1000, 1000}));
    scroll->setValue(scroll->maximum());
    // 2535 / 15 = 169, so the strip moves 169 px to the left.
    EXPECT_EQ(strip->x(), -2535 / 15);
    EXPECT_LE(strip->x() + right, window->width()) << "the last group shows whole";
    w.grab().save(QStringLiteral(MIBBET_BINARY_DIR "/tessaly-scrolled-offscreen.png"));
    scroll->setValue(0);
    EXPECT_EQ(strip->x(), 0);
}

// "產生迷宮" fills the board from the shipped pattern; Ctrl+Z and Ctrl+Y
// step through the changes; the base-pattern window loads, toggles and asks
// on closing.
TEST(EditorWindow, GenerateUndoAndTheBasePattern)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("map"));
    // The pattern comes from the source data, so generation and the base-pattern window have
    // something to read.
    const QString pattern = dir.path() + QStringLiteral("/map/BaseMaze.bme");
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIBBET_SOURCE_DIR "/data/map/BaseMaze.bme"), pattern));
    EditorWindow w(dir.path());
    w.show();
    w.activateWindow();
    // Key clicks go to the active window, so the window must be active before Ctrl+Z and Ctrl+Y.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w)); // the keys go to the active window
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_TRUE(w.model().boardEnabled);
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Text1"))->text().startsWith(QStringLiteral("0 0 0")));
    const Board generated = w.model().EdBoard;
    w.model().pick(EditorModel::LeftButton, 9);
    // (30, 30) lies in cell (1, 1) at 20 px a cell.
    QTest::mouseClick(w.findChild<EditorBoard*>(QStringLiteral("FG")), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(w.model().EdBoard(1, 1), 9);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.model().EdBoard, generated);
    // Ctrl+Shift+Z redoes like Ctrl+Y; both are checked against the painted 9.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.model().EdBoard(1, 1), 9);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.model().EdBoard(1, 1), 9);

    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    BaseMazeWindow* base = w.basePattern();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->isVisible());
    EXPECT_TRUE(w.isVisible()) << "modeless: the main window stays";
    EXPECT_EQ(base->size(), QSize(304, 261));
    EXPECT_EQ(base->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(base->objectName(), QStringLiteral("Cmd"));
    const auto enabled = [&] {
        QString e;
        // One character per button in this order, 1 for enabled.
        for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Cmd0", "Cmd80"})
            e += base->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return e;
    };
    EXPECT_EQ(enabled(), QStringLiteral("100000")) << "idle: only 載入資料";
    QTest::mouseClick(base->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(enabled(), QStringLiteral("011111")) << "editing";
    // The buttons to the right of the grid and under it.
    const QRect grid(8, 8, 9 * 24 + 1, 9 * 24 + 1);
    for (const char* name : {"Command1", "Command4", "Text1"})
        EXPECT_GT(base->findChild<QWidget*>(QString::fromLatin1(name))->x(), grid.right()) << name;
    for (const char* name : {"Command2", "Command3"})
        EXPECT_GT(base->findChild<QWidget*>(QString::fromLatin1(name))->y(), grid.bottom()) << name;
    auto* cell10 = base->findChild<QPushButton*>(QStringLiteral("Cmd10"));
    EXPECT_EQ(cell10->text(), QStringLiteral("牆"));
    // Cell 10 is row 1, column 1 of the nine-wide grid, so it sits at 8 + 24 = 32 on both axes; at
    // 25 px it overlaps its neighbours by 1.
    EXPECT_EQ(cell10->geometry(), QRect(32, 32, 25, 25));
    QTest::mouseClick(cell10, Qt::LeftButton);
    EXPECT_EQ(cell10->text(), QStringLiteral("球"));
    base->grab().save(QStringLiteral(MIBBET_BINARY_DIR "/base-pattern-offscreen.png"));
    QFile before(pattern);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    // Answers the question as soon as it is up, however long that takes
    // (No unless told otherwise), and closes any other box.
    QString asked;
    bool yes = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = box->text();
            // A box with a No button is the save question and gets yes's answer; any other box is
            // closed with Ok.
            if (box->button(QMessageBox::No))
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            else
                box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start(10);
    base->close();
    poll.stop();
    EXPECT_EQ(asked, QStringLiteral("要儲存修改嗎？"));
    QFile after(pattern);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Answering No leaves the pattern file unchanged byte for byte.
    EXPECT_EQ(after.readAll(), bytes);
    after.close();

    // Yes, and the pattern cannot be written: the window stays, with the change.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    base = w.basePattern();
    QTest::mouseClick(base->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QTest::mouseClick(cell10 = base->findChild<QPushButton*>(QStringLiteral("Cmd10")), Qt::LeftButton);
    ASSERT_TRUE(QFile::remove(pattern));
    // A folder at the file's path makes the save fail, so the Yes answer leads to an Ok box and
    // the window stays.
    ASSERT_TRUE(QDir().mkpath(pattern)); // a folder where the file goes
    yes = true;
    poll.start(10);
    base->close();
    poll.stop();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The same pointer is returned, so the window was neither deleted nor replaced.
    EXPECT_EQ(w.basePattern(), base);
    EXPECT_TRUE(base->isVisible());
    EXPECT_EQ(cell10->text(), QStringLiteral("球"));
    ASSERT_TRUE(QDir(pattern).removeRecursively());
    // The pattern file is restored for the last part.
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIBBET_SOURCE_DIR "/data/map/BaseMaze.bme"), pattern));

    // "離開" takes a changed pattern away without a question.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    base = w.basePattern();
    ASSERT_NE(base, nullptr);
    QTest::mouseClick(base->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QTest::mouseClick(base->findChild<QPushButton*>(QStringLiteral("Cmd0")), Qt::LeftButton);
    // asked is cleared so that any box raised by the main window's Command4 would show up in it.
    asked.clear();
    poll.start(10);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
    poll.stop();
    EXPECT_TRUE(asked.isEmpty());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After flushing, the main window no longer reports a base-pattern window.
    EXPECT_EQ(w.basePattern(), nullptr);
}

} // namespace
