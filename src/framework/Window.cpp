#include "Window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

#include "Application.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "Menu.h"

namespace fw {

namespace {

// Desktops whose key scheme names no Quit keys (Windows-like ones) get Ctrl+Q all the same.
QList<QKeySequence> QuitKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (keys.isEmpty())
        keys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    return keys;
}

} // namespace

Window::Window() : content_(new QWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    content_->setObjectName(QLatin1String("content"));
    // The desktop's Quit keys work in every window, modal ones included, as an application
    // menu's Quit would. A window's own shortcut is not blocked by a modal window the way an
    // application-wide one behind it is.
    auto *quit = new QShortcut(this);
    quit->setKeys(QuitKeys());
    QObject::connect(quit, &QShortcut::activated, this, [] {
        if (Application *app = Application::Instance())
            app->Quit(0);
    });
}

Window::~Window() = default;

void Window::Construct()
{
    Layout();
    CreateControls();
    Event_Open();
}

void Window::SetVisible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

int Window::Height() const { return content_->height(); }

int Window::Width() const { return content_->width(); }

void Window::SetHeight(int height) { ApplySize(content_->width(), height); }

void Window::SetSize(int width, int height) { ApplySize(width, height); }

void Window::ApplySize(int width, int height)
{
    const int barHeight = qtMenuBar_ ? qtMenuBar_->sizeHint().height() : 0;
    if (qtMenuBar_)
        qtMenuBar_->setGeometry(0, 0, width, barHeight);
    content_->setGeometry(0, barHeight, width, height);
    // Fixed: the user does not resize these windows; the program sets every height.
    setFixedSize(width, barHeight + height);
}

QString Window::Missing(const QString &name, bool ofAnotherKind) const
{
    const QString where = objectName().isEmpty() ? QStringLiteral("its window") : objectName();
    if (ofAnotherKind)
        return QStringLiteral("the control \"%1\" of %2 is not of the kind asked for").arg(name, where);
    return QStringLiteral("no control named \"%1\" in %2").arg(name, where);
}

void Window::SetFrame(Frame frame)
{
    switch (frame) {
    case Document:
        setWindowFlags(
            Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
        break;
    case FloatingWindow:
        setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
        break;
    case MovableModal:
        setWindowFlags(
            Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
        setWindowModality(Qt::ApplicationModal);
        break;
    }
}

void Window::SetBackColor(const QColor &color)
{
    QPalette p = content_->palette();
    p.setColor(QPalette::Window, color);
    content_->setPalette(p);
    content_->setAutoFillBackground(true);
}

void Window::Show()
{
    show();
    raise();
    activateWindow();
}

void Window::ShowModal()
{
    if (closed_)
        return;
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    NotifyModalShown(this);
    // Closing deletes the window later, and that may come before the loop returns.
    const QPointer<Window> alive(this);
    if (!closed_)
        loop.exec();
    if (alive)
        modalLoop_ = nullptr;
}

void Window::Close()
{
    if (!closed_)
        close();
}

void Window::Refresh() { update(); }

void Window::SetTabOrder(const QStringList &names)
{
    for (qsizetype i = 1; i < names.size(); ++i)
        setTabOrder(Find<QWidget>(names.at(i - 1)), Find<QWidget>(names.at(i)));
}

void Window::SetMenuBar(fw::MenuBar *bar)
{
    menuBar_ = bar;
    if (!qtMenuBar_) {
        qtMenuBar_ = new QMenuBar(this);
        qtMenuBar_->setNativeMenuBar(true);
    }
    bar->AttachTo(qtMenuBar_);
    ApplySize(content_->width(), content_->height());
}

void Window::closeEvent(QCloseEvent *event)
{
    if (closed_) {
        event->accept();
        return;
    }
    closed_ = true;
    Event_Close();
    event->accept();
    if (modalLoop_)
        modalLoop_->quit();
    deleteLater();
}

void Window::keyPressEvent(QKeyEvent *event)
{
    // Reaches here when the focused control has no use for Escape, or when no control has the focus.
    if (closesOnEscape_ && event->matches(QKeySequence::Cancel)) {
        Close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (PushButton *button : content_->findChildren<PushButton *>()) {
            if (button->Default() && button->isEnabled() && button->isVisible()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace fw
