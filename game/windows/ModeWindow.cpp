/*
 * Builds the mode-choice window: a frame of coloured buttons, one per ModeTable entry, laid out as
 * a pyramid, beside a column with an icon, the title, version, platform and credit labels, all
 * over a gradient the window paints itself. Each button passes its own index to
 * GameProgram::ModeCmd_Click. The caption and the version label are bound by name in a ViewBinder
 * and filled from program_.modeView() whenever sync() runs, first at the end of construction.
 * closeForGame raises a flag before closing, so closeEvent tells the program modeWindowClosed only
 * when the window is closed some other way.
 */
#include "ModeWindow.h"

#include "AppLook.h"
#include "GameProgram.h"
#include "ModeControls.h"
#include "Modes.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// Returns a new QLabel without a parent, coloured through the palette's WindowText role; a pixels
// of 0 keeps the default font and ignores bold, otherwise applook::pixelFont sizes it. The layout
// that later receives it takes ownership.
QLabel* colouredLabel(const QString& text, QColor colour, int pixels = 0, bool bold = false)
{
    auto* label = new QLabel(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    if (pixels) {
        QFont font = applook::pixelFont(label->font(), pixels);
        font.setBold(bold);
        label->setFont(font);
    }
    return label;
}
} // namespace

ModeWindow::ModeWindow(GameProgram& program) : program_(program)
{
    setObjectName(QStringLiteral("Form2"));
    // Closing also schedules the widget's deletion, so closeEvent is the last place it can report
    // to the program.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent); // the gradient covers it all

    auto* frame = new ModeFrame(QStringLiteral("請選擇模式"));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    // The top margin adds ModeFrame::TitleRoom so the first row of buttons starts below the
    // frame's title.
    grid->setContentsMargins(20, ModeFrame::TitleRoom + 24, 20, 23);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    // Pyramid, hardest on top: survival alone, hard and normal side by side,
    // easy alone, and a wide practice button at the bottom.
    struct Place { int row, col, span; };
    // places and colours are indexed by mode and hold five entries, so ModeTable must not have
    // more than five rows.
    const Place places[5] = {{0, 0, 2}, {1, 0, 1}, {1, 1, 1}, {2, 0, 2}, {3, 0, 2}};
    const QColor colours[5] = {QColor(0x8c, 0x1c, 0x2c), QColor(0xa4, 0x50, 0x2a), QColor(0x2f, 0x6a, 0x3a),
                               QColor(0x2d, 0x5a, 0x8c), QColor(0x5a, 0x4a, 0x8c)};
    for (int mode = 0; mode < static_cast<int>(ModeTable.size()); ++mode) {
        auto* b = new ModeButton(QString::fromUtf8(ModeTable[mode].button), colours[mode]);
        b->setObjectName(QString::fromUtf8(ModeTable[mode].control));
        b->setAutoDefault(true);
        const Place& at = places[mode];
        // Full-width rows are centred at 140 px or more, except mode 4, which fills both columns:
        // mode 0 at {0,0,2} is centred, mode 4 at {3,0,2} stretches.
        const bool centred = at.span == 2 && mode != 4;
        if (centred)
            b->setMinimumWidth(140);
        grid->addWidget(b, at.row, at.col, 1, at.span, centred ? Qt::AlignHCenter : Qt::Alignment());
        // mode is captured by value, so each button reports its own index rather than the loop's
        // last one.
        connect(b, &QPushButton::clicked, this, [this, mode] { program_.ModeCmd_Click(mode); });
    }

    const QColor text(0xe8, 0xe6, 0xff);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(applook::iconPixmap(QStringLiteral("mibbet"), 64, devicePixelRatioF()));
    auto* title = colouredLabel(QStringLiteral("Quorral"), QColor(0xff, 0xd8, 0x66), 34, true);
    title->setObjectName(QStringLiteral("TitleLbl"));
    // The version text starts empty; the binder writes it on sync().
    auto* version = colouredLabel(QString(), QColor(0x9f, 0xb4, 0xff), 14);
    version->setObjectName(QStringLiteral("VerLbl"));
    auto* platform = colouredLabel(QStringLiteral("Windows作業平台"), text);
    platform->setObjectName(QStringLiteral("PlatformLbl"));
    auto* credits = colouredLabel(QStringLiteral("程式設計：Mibbet 製作小組\n美術與音樂：Mibbet 製作小組\n"
                                                 "本遊戲為免費軟體，歡迎自由複製與散布，\n但請勿修改或用於商業用途。"),
                                  QColor(0xb8, 0xb6, 0xd8), 12);
    credits->setObjectName(QStringLiteral("CreditLbl"));

    auto* side = new QVBoxLayout;
    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    head->addWidget(title);
    head->addStretch();
    side->addLayout(head);
    side->addWidget(version);
    side->addWidget(platform);
    side->addStretch();
    side->addWidget(credits);

    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(18, 14, 18, 18);
    main->setSpacing(22);
    main->addWidget(frame, 3);
    main->addLayout(side, 2);
    setFixedSize(560, 300);

    // The name Caption is bound to the window itself, so the view's caption reaches it on each
    // sync().
    binder_.bind(QStringLiteral("Caption"), this);
    binder_.bind(QStringLiteral("VerLbl"), version);
    sync();
}

void ModeWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The gradient runs from y 0 to the full height and fills the whole rect, which is what
    // WA_OpaquePaintEvent relies on.
    QLinearGradient night(0, 0, 0, height());
    night.setColorAt(0, QColor(0x1b, 0x21, 0x40));
    night.setColorAt(1, QColor(0x0b, 0x0d, 0x1c));
    p.fillRect(rect(), night);
}

void ModeWindow::sync() { binder_.sync(program_.modeView()); }

void ModeWindow::closeForGame()
{
    // The flag must be set before close(), since closeEvent runs inside that call.
    closingForGame_ = true;
    close();
}

void ModeWindow::closeEvent(QCloseEvent* e)
{
    // The base handler runs first either way; only a close not started by closeForGame is
    // reported.
    QWidget::closeEvent(e);
    if (!closingForGame_)
        program_.modeWindowClosed();
}
