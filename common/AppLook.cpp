#include "AppLook.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QResource>

#include <algorithm>
#include <cmath>

namespace applook {

namespace {
QString g_family;

bool loadFont()
{
    if (!g_family.isEmpty())
        return true;
    for (const char* face : FontFaces) {
        // The faces are stored uncompressed and handed over where they lie,
        // neither unpacked nor copied.
        const QResource stored(QString::fromLatin1(face));
        const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()), stored.size());
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(data));
        if (families.isEmpty())
            return false;
        g_family = families.first();
    }
    return true;
}
} // namespace

bool chooseWindowSystem(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return false;
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return false;
    const bool wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (!wayland || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

void forgetWindowSystemChoice(bool chosenHere)
{
    if (chosenHere)
        qunsetenv("QT_QPA_PLATFORM");
}

bool install(const QString& program)
{
    QGuiApplication::setWindowIcon(windowIcon(program));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.halvern.") + program);
    if (!loadFont())
        return false;
    QFont font(g_family);
    font.setPointSize(10);
    QGuiApplication::setFont(font);
    return true;
}

QString fontFamily() { return g_family; }

void setBoxText(QMessageBox& box, QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

QIcon icon(const QString& program, std::span<const int> sizes)
{
    QIcon icon;
    for (const int size : sizes)
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(program).arg(size), QSize(size, size));
    return icon;
}

QPixmap iconPixmap(const QString& program, int size, qreal ratio)
{
    const int wanted = static_cast<int>(std::ceil(size * ratio));
    const auto drawn = std::find_if(IconSizes.begin(), IconSizes.end(), [wanted](int s) { return s >= wanted; });
    const int from = drawn == IconSizes.end() ? IconSizes.back() : *drawn;
    QPixmap picture(QStringLiteral(":/icons/%1-%2.png").arg(program).arg(from));
    if (from != wanted)
        picture = picture.scaled(wanted, wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// Every window hands the X server its icon at every size the icon has, each
// decoded and converted as the window is made: the sizes title bars, task
// bars and window switchers draw, and no more. Menus and docks show the
// installed icons of the desktop entries.
QIcon windowIcon(const QString& program)
{
    static constexpr int Small[] = {16, 32, 48};
    return icon(program, Small);
}

QFont pixelFont(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

} // namespace applook
