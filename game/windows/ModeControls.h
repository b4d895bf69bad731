#pragma once
#include <QColor>
#include <QPushButton>
#include <QWidget>

// The mode window's controls, painted by hand: the window is the first thing
// a player sees, and a style sheet took a fifth of the time to its first
// frame.

// A mode button: white text on the mode's colour in a rounded box, its edge
// white with the keyboard on it, gold under the pointer.
class ModeButton : public QPushButton {
public:
    ModeButton(const QString& text, QColor colour);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QColor colour_;
};

// The rounded frame round the mode buttons, its title set into the top edge.
class ModeFrame : public QWidget {
public:
    explicit ModeFrame(const QString& title);
    QString title() const { return title_; }
    // Room above the top edge for the title.
    static constexpr int TitleRoom = 14;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString title_;
};
