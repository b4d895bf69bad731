/*
 * Builds the editor's main window around an EditorModel: the board widget, the sliding palette
 * strip, the fill tool, the two selected-tile boxes, and the commands as menu items and buttons.
 * Each model command goes through run, which calls the model and then sync; sync copies the
 * model's state (enabled board, selected tiles, code labels, pattern text and preview) back into
 * the widgets. Board presses, palette picks, undo-stack index changes and every host box also end
 * in sync. EditorBoard only draws the model's picture FG and hands presses, in twips, to the
 * model. The whole client area sits in a ScaledArea that grows by whole factors.
 */
#include "EditorWindow.h"

#include "AppLook.h"
#include "ScaledArea.h"

#include "BaseMazeWindow.h"
#include "PaletteStrip.h"
#include "TilePictures.h"

#include <QMenu>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Presses reach the model in twips: a press at pixel (10, 4) arrives at paintAt as (150, 60).
constexpr int TwipsPerPixel = 15;

// Any button other than left or right, including no button, counts as the middle button.
int editorButton(Qt::MouseButton b)
{
    return b == Qt::LeftButton ? EditorModel::LeftButton : b == Qt::RightButton ? EditorModel::RightButton
                                                                                 : EditorModel::MiddleButton;
}

// A tile at 25 x 25, as the two selected tiles show.
// A palette with these colours of lines and of the background.
QPalette colours(QPalette palette, const QColor& lines, const QColor& background)
{
    palette.setColor(QPalette::WindowText, lines);
    palette.setColor(QPalette::Window, background);
    return palette;
}

// The picture is drawn 25 pixels high and as wide as its aspect gives, so a source 10 wide and 20
// high fills 12.5 pixels and leaves black to its right. The double-size sheet is used for any
// ratio above 1, and the pixmap's device pixel ratio keeps it 25 x 25 logical pixels.
QPixmap bigTile(TileCode code, qreal ratio)
{
    const TilePictures& pics = TilePictures::forScale(ratio > 1 ? 2 : 1);
    QPixmap pm(QSize(25, 25) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::black);
    QPainter p(&pm);
    const QRect source = pics.pictureOf(code);
    p.drawImage(QRectF(0, 0, source.width() * 25.0 / source.height(), 25), pics.sheet(), source);
    return pm;
}

} // namespace

EditorBoard::EditorBoard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    setObjectName(QStringLiteral("FG"));
    // Twenty pixels a cell; the board sits inside a 2-pixel border in a 524 x 404 frame.
    setFixedSize(BoardCols * 20, BoardRows * 20);
    // paintEvent covers every rectangle of the region, with FG or with black, so Qt need not clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(QStringLiteral("左鍵與右鍵各畫一格；Ctrl+Z 復原，Ctrl+Y 重做"));
}

void EditorBoard::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // s is FG's pixels per widget pixel, the model's scale: an FG twice the widget's width gives
    // 2, and each dirty rectangle is copied from the matching, larger part of FG.
    const qreal s = static_cast<qreal>(model_.FG.width()) / width();
    for (const QRect& r : e->region())
        if (model_.FG.isNull())
            p.fillRect(r, Qt::black);
        else
            p.drawImage(QRectF(r), model_.FG, QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s));
    // The cells the last map check is about, in a colour no tile has.
    const qreal cell = static_cast<qreal>(width()) / BoardCols;
    // Each frame is inset by 1 pixel, so the 2-pixel pen stays inside its cell.
    p.setPen(QPen(QColor(255, 0, 255), 2));
    for (const passability::Cell& c : model_.checkedCells)
        p.drawRect(QRectF(c.col * cell + 1, c.row * cell + 1, cell - 2, cell - 2));
}

void EditorBoard::mousePressEvent(QMouseEvent* e)
{
    // After the model paints, update repaints the board and onPainted, set to sync by the window,
    // refreshes the tiles and labels.
    model_.paintAt(editorButton(e->button()), e->position().x() * TwipsPerPixel, e->position().y() * TwipsPerPixel);
    update();
    if (onPainted)
        onPainted();
    e->accept();
}

EditorWindow::EditorWindow(const QString& appDir)
    : model_(host_, static_cast<int>(std::ceil(qApp->devicePixelRatio())))
{
    host_.setParent(this);
    // Syncing before any box from the host lets the window show the model's current state while
    // the box waits.
    host_.beforeBox = [this] { sync(); };
    host_.setAppDir(appDir);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(EditorModel::title());

    auto* save = menuBar()->addAction(QStringLiteral("儲存"));
    save->setObjectName(QStringLiteral("SaveFile"));
    // Each model command runs through run, so the widgets follow whatever the command changed.
    connect(save, &QAction::triggered, this, [this] { run([this] { model_.SaveFile_Click(); }); });
    auto* load = menuBar()->addAction(QStringLiteral("載入"));
    load->setObjectName(QStringLiteral("LoadFile"));
    connect(load, &QAction::triggered, this, [this] { run([this] { model_.LoadFile_Click(); }); });
    auto* generate = menuBar()->addAction(QStringLiteral("產生迷宮"));
    generate->setObjectName(QStringLiteral("Generate_Maze"));
    connect(generate, &QAction::triggered, this, [this] { run([this] { model_.Command1_Click(); }); });
    auto* play = menuBar()->addAction(QStringLiteral("試玩"));
    play->setObjectName(QStringLiteral("PlayMap"));
    // Playing only starts the test game and leaves the model unchanged, so it skips run.
    connect(play, &QAction::triggered, this, [this] { playMap(); });
    auto* check = menuBar()->addAction(QStringLiteral("檢查地圖"));
    check->setObjectName(QStringLiteral("CheckMap"));
    connect(check, &QAction::triggered, this, [this] { run([this] { model_.CheckMap_Click(); }); });
    // The keys a designer reaches for first.
    play->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    check->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    save->setShortcut(QKeySequence::Save);
    load->setShortcut(QKeySequence::Open);
    generate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));

    // Undo and redo of every change of the board; not in the menu bar, which
    // keeps its three items, but on the keys every editor has.
    QAction* undo = model_.undo.createUndoAction(this, QStringLiteral("復原"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = model_.undo.createRedoAction(this, QStringLiteral("重做"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addAction(undo);
    addAction(redo);
    // indexChanged follows every push, undo and redo, so any step of the stack resyncs the
    // widgets.
    connect(&model_.undo, &QUndoStack::indexChanged, this, [this] { sync(); });

    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("Client"));
    // The natural size of the client; ScaledArea enlarges it by whole factors.
    client->setFixedSize(644, 527);

    // The board in a thin border at the top left.
    auto* border = new QFrame(client);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setLineWidth(2);
    border->setPalette(colours(border->palette(), QColor(0x5a, 0x56, 0x70), Qt::black));
    border->setAutoFillBackground(true);
    border->setGeometry(0, 0, 524, 404);
    board_ = new EditorBoard(model_, border);
    board_->move(2, 2);
    board_->onPainted = [this] { sync(); };

    // The palette strip slides inside its window, moved by the scroll bar.
    auto* window = new QFrame(client);
    window->setObjectName(QStringLiteral("Frame5"));
    // 7575 twips is 505 pixels of visible strip.
    window->setGeometry(0, 408, 7575 / TwipsPerPixel, PaletteStrip::Height);
    strip_ = new PaletteStrip(window);
    strip_->onPick = [this](int button, int code) {
        // A pick changes only the selected tiles, then sync shows them.
        model_.pick(button, static_cast<TileCode>(code));
        sync();
    };
    scroll_ = new QScrollBar(Qt::Horizontal, client);
    scroll_->setObjectName(QStringLiteral("HScroll1"));
    scroll_->setGeometry(0, 408 + PaletteStrip::Height + 2, 7575 / TwipsPerPixel, 17);
    // The range is in twips: the strip extends 10110 - 7575 = 2535 twips past the window, and the
    // handler divides by 15, so the largest value moves the strip 169 pixels left. Both steps are
    // 1000 twips.
    scroll_->setRange(0, 10110 - 7575);
    scroll_->setSingleStep(1000);
    scroll_->setPageStep(1000);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { strip_->move(-v / TwipsPerPixel, 0); });

    // The right-hand column.
    auto* side = new QWidget(client);
    side->setGeometry(530, 0, 114, 527);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 4);
    column->setSpacing(5);
    // The base pattern of the last generation, as text and as a picture.
    // Shown, not edited: its own window edits it. A label, selectable for
    // copying, draws it in a fraction of a text editor's time; its frame
    // cuts off the rows that do not fit, as the editor's did.
    auto* patternFrame = new QFrame;
    patternFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    patternFrame->setBackgroundRole(QPalette::Base);
    patternFrame->setAutoFillBackground(true);
    // The fixed height keeps the frame from growing; rows beyond it are clipped.
    patternFrame->setFixedHeight(104);
    pattern_ = new QLabel;
    pattern_->setObjectName(QStringLiteral("Text1"));
    pattern_->setTextFormat(Qt::PlainText);
    pattern_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pattern_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPixelSize(9);
    pattern_->setFont(mono);
    auto* patternRoom = new QVBoxLayout(patternFrame);
    patternRoom->setContentsMargins(5, 4, 1, 1);
    patternRoom->addWidget(pattern_);
    column->addWidget(patternFrame);
    maze_ = new QLabel;
    maze_->setObjectName(QStringLiteral("Maze"));
    maze_->setFixedSize(90, 90);
    column->addWidget(maze_, 0, Qt::AlignHCenter);
    auto* editPattern = new QPushButton(QStringLiteral("編輯基底圖群"));
    editPattern->setObjectName(QStringLiteral("Command3"));
    connect(editPattern, &QPushButton::clicked, this, [this] { openBasePattern(); });
    column->addWidget(editPattern);

    auto* fill = new QGroupBox(QStringLiteral("填充功能"));
    auto* fillGrid = new QGridLayout(fill);
    fillGrid->setContentsMargins(3, 3, 3, 3);
    fillGrid->setHorizontalSpacing(2);
    find_ = new QLineEdit;
    find_->setObjectName(QStringLiteral("Text2"));
    replacement_ = new QLineEdit;
    replacement_->setObjectName(QStringLiteral("Text3"));
    auto* with = new QLabel(QStringLiteral("取代為"));
    with->setFont(applook::pixelFont(with->font(), 11));
    for (QLineEdit* box : {find_, replacement_}) {
        box->setFixedWidth(30);
        box->setAlignment(Qt::AlignCenter);
    }
    auto* doFill = new QPushButton(QStringLiteral("執行填充"));
    doFill->setObjectName(QStringLiteral("Command2"));
    connect(doFill, &QPushButton::clicked, this,
            [this] { run([this] { model_.Command2_Click(find_->text(), replacement_->text()); }); });
    fillGrid->addWidget(find_, 0, 0);
    fillGrid->addWidget(with, 0, 1);
    fillGrid->addWidget(replacement_, 0, 2);
    fillGrid->addWidget(doFill, 1, 0, 1, 3);
    column->addWidget(fill);

    auto* tiles = new QHBoxLayout;
    // Builds one tile group box and stores the image and code labels it makes into the member
    // pointers passed by reference.
    const auto tileBox = [&](const char* caption, const char* image, const char* label, QLabel*& img, QLabel*& text) {
        auto* box = new QGroupBox(QString::fromUtf8(caption));
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(2, 2, 2, 2);
        img = new QLabel;
        img->setObjectName(QString::fromLatin1(image));
        img->setFixedSize(25, 25);
        text = new QLabel;
        text->setObjectName(QString::fromLatin1(label));
        text->setAlignment(Qt::AlignCenter);
        text->setFont(applook::pixelFont(text->font(), 11)); // "代碼 122" fits the box
        v->addWidget(img, 0, Qt::AlignHCenter);
        v->addWidget(text);
        tiles->addWidget(box);
    };
    tileBox("左鍵", "NowImg", "Label2", nowImg_, label2_);
    tileBox("右鍵", "NewImg", "Label3", newImg_, label3_);
    column->addLayout(tiles);
    column->addStretch(1);
    // The play and check buttons trigger the same actions as the menu and shortcuts, so all three
    // take one path; their texts come from the actions.
    for (QAction* command : {play, check}) {
        auto* button = new QPushButton(command->text());
        button->setObjectName(command == play ? QStringLiteral("Command5") : QStringLiteral("Command6"));
        connect(button, &QPushButton::clicked, command, &QAction::trigger);
        column->addWidget(button);
    }
    auto* generateButton = new QPushButton(QStringLiteral("產生迷宮"));
    generateButton->setObjectName(QStringLiteral("Command1"));
    connect(generateButton, &QPushButton::clicked, this, [this] { run([this] { model_.Command1_Click(); }); });
    column->addWidget(generateButton);
    auto* quit = new QPushButton(QStringLiteral("離開"));
    quit->setObjectName(QStringLiteral("Command4"));
    // Ends the editor at once: an open base-pattern window goes without a question.
    connect(quit, &QPushButton::clicked, this, [this] {
        // The QPointer is null once the base-pattern window is gone, so only a live window is
        // closed.
        if (basePattern_)
            basePattern_->closeQuietly();
        QCoreApplication::quit();
    });
    column->addWidget(quit);

    // The whole window grows by whole factors: by the window's own controls,
    // maximised, or a size from the menu.
    area_ = new ScaledArea(client, palette().color(QPalette::Window));
    setCentralWidget(area_);
    QMenu* view = menuBar()->addMenu(QStringLiteral("檢視"));
    view->setObjectName(QStringLiteral("View"));
    view->menuAction()->setObjectName(QStringLiteral("View"));
    area_->fillSizeMenu(view, 3);

    // sync touches every widget pointer, so the first call comes only after all of them are
    // created.
    sync();
}

QSize EditorWindow::sizeAt(int factor) const { return area_->windowSizeAt(factor); }

int EditorWindow::factor() const { return area_->factor(); }

void EditorWindow::setFactor(int factor) { area_->setWindowFactor(factor); }

// One base-pattern window at a time, beside the main window and modeless.
void EditorWindow::openBasePattern()
{
    // With WA_DeleteOnClose the window is deleted on closing and the QPointer turns null, so the
    // next call makes a new one, placed 8 pixels right of the main window's frame; otherwise the
    // existing one is raised.
    if (!basePattern_) {
        basePattern_ = new BaseMazeWindow(host_);
        basePattern_->setAttribute(Qt::WA_DeleteOnClose);
        basePattern_->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    basePattern_->show();
    basePattern_->raise();
    basePattern_->activateWindow();
}

EditorWindow::~EditorWindow()
{
    // The model and its undo stack go before the widgets: no sync from it now.
    QObject::disconnect(&model_.undo, nullptr, this, nullptr);
    if (basePattern_)
        basePattern_->closeQuietly();
}

// "試玩": the game on the map as it stands; the editor stays usable.
void EditorWindow::playMap()
{
    // start returns an empty string when the game starts; any other text is the reason, shown in a
    // box.
    const QString problem = testGame_.start(model_.EdBoard);
    if (!problem.isEmpty())
        host_.MsgBox(problem, QStringLiteral("試玩"));
}

void EditorWindow::run(const std::function<void()>& command)
{
    command();
    sync();
}

void EditorWindow::sync()
{
    board_->setEnabled(model_.boardEnabled);
    board_->update();
    const qreal ratio = devicePixelRatioF();
    nowImg_->setPixmap(bigTile(model_.NowCode, ratio));
    newImg_->setPixmap(bigTile(model_.NewCode, ratio));
    label2_->setText(model_.label2);
    label3_->setText(model_.label3);
    // Carriage returns are dropped so CR LF line ends show as single breaks in the label.
    pattern_->setText(QString(model_.text1).remove(QLatin1Char('\r')));
    QPixmap preview = QPixmap::fromImage(model_.Maze);
    // Maze is 90 x 90 at the model's scale, so width / 90 recovers the scale: a 180-pixel image
    // gets ratio 2 and shows at 90 x 90 logical pixels.
    preview.setDevicePixelRatio(static_cast<qreal>(model_.Maze.width()) / 90);
    maze_->setPixmap(preview);
}
