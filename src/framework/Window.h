#pragma once

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "Control.h"

class QEventLoop;
class QMenuBar;

namespace fw {

class MenuBar;

// A window with one implicit instance per class (see Implicit below). Its controls are
// registered under their names and found by name on every use.
class Window : public QWidget
{
public:
    enum Frame { Document, FloatingWindow, MovableModal };

    Window();
    ~Window() override;

    // Builds the window: Layout, CreateControls, then the Open event.
    void Construct();

    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible);
    // Height of the content area; a height set from code is applied exactly.
    int Height() const;
    void SetHeight(int height);
    int Width() const;
    void SetSize(int width, int height);
    QString Title() const { return windowTitle(); }
    void SetTitle(const QString &title) { setWindowTitle(title); }
    void SetFrame(Frame frame);
    void SetBackColor(const QColor &color);
    // Escape closes the window as its close box does, Close event included.
    void SetClosesOnEscape(bool closes) { closesOnEscape_ = closes; }

    // Shows the window and brings it to the front.
    void Show();
    // Shows the window modally; returns once it has closed.
    void ShowModal();
    // Closes the window, which raises Close; the next use of the accessor builds a new one.
    void Close();
    bool IsClosed() const { return closed_; }
    void Refresh();

    fw::MenuBar *MenuBar() const { return menuBar_; }
    void SetMenuBar(fw::MenuBar *bar);

    // The parent of the window's own controls.
    QWidget *Content() const { return content_; }

    // Makes a control of kind T under name, inside parent (the content area by default).
    template <class T> T *Add(const QString &name, QWidget *parent = nullptr)
    {
        auto *control = new T(parent ? parent : content_);
        control->setObjectName(name);
        controls_.insert(name, control);
        return control;
    }

    // The control of that name; a missing name or another kind is the nil-object error.
    template <class T> T *Find(const QString &name) const
    {
        QWidget *found = controls_.value(name);
        auto *control = dynamic_cast<T *>(found);
        if (!control)
            throw NilObjectException(Missing(name, found != nullptr));
        return control;
    }
    bool Has(const QString &name) const { return controls_.contains(name); }

    // Tab goes through the named controls in this order, whatever order they were made in.
    void SetTabOrder(const QStringList &names);
    // The window opens with the keys itself rather than on its first control, which Tab then
    // reaches.
    void OpenWithoutFocusedControl() { setFocus(); }

protected:
    virtual void Layout() { }
    virtual void CreateControls() { }
    virtual void Event_Open() { }
    virtual void Event_Close() { }

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ApplySize(int width, int height);
    // What a failed Find names: the control and this window.
    QString Missing(const QString &name, bool ofAnotherKind) const;

    QWidget *content_;
    QMenuBar *qtMenuBar_ = nullptr;
    fw::MenuBar *menuBar_ = nullptr;
    QHash<QString, QWidget *> controls_;
    QEventLoop *modalLoop_ = nullptr;
    bool closed_ = false;
    bool closesOnEscape_ = false;
};

// The implicit instance kept in slot: built on first use and again after it closed. The
// window is named after the class it is registered under, so that tools find it by name.
template <class T> T *Implicit(QPointer<T> &slot, const QString &className)
{
    if (!slot || slot->IsClosed()) {
        slot = new T;
        slot->setObjectName(className);
        slot->Construct();
    }
    return slot.data();
}

// The same for a window that its design makes visible at creation: a new one shows as soon
// as it is built, and one already open is left as it is.
template <class T> T *ImplicitShown(QPointer<T> &slot, const QString &className)
{
    const bool building = !slot || slot->IsClosed();
    T *window = Implicit(slot, className);
    if (building)
        window->Show();
    return window;
}

} // namespace fw
