/*
 * Builds the about box: a disabled icon canvas, three centred texts, and two texts that act as
 * links, one for mail and one for the web. AddText gives every text the same centred style in
 * kLinkPlain. ShowHover switches a link to the hover colour with an underline while the pointer is
 * over it, and back on leaving. A press on a link asks the desktop to open its address; if that
 * fails, alertenonouvert shows the address so the user can use it another way.
 */
#include "dialogs/fapropos.h"

#include "app/Pictures.h"
#include "dialogs/Alertes.h"
#include "framework/Resources.h"
#include "texts/langues.h"

namespace {

// The maker's addresses. The mail link shows one address but writes to another mailbox.
const QString kWebAddress = QStringLiteral("https://hanum.example.org");
const QString kMailShown = QStringLiteral("hanum@example.org");
const QString kMailbox = QStringLiteral("contact@hanum.example.org");

const QColor kBackground(0xE2, 0xE2, 0xE2);
// Not pure blue: the links' hover colour is 225.
const QColor kLinkHover(0, 0, 225);
const QColor kLinkPlain(0, 0, 0);

void ShowHover(fw::StaticText *link, bool over)
{
    link->SetTextColor(over ? kLinkHover : kLinkPlain);
    link->SetUnderline(over);
}

// Each text spans the box's width or most of it, centred, in kLinkPlain; callers set the words
// afterwards.
fw::StaticText *AddText(fw::Window *window, const QString &name, QRect bounds, int size, bool multiline)
{
    auto *text = window->Add<fw::StaticText>(name);
    text->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    text->SetTextSize(size);
    text->SetTextColor(kLinkPlain);
    text->SetTextAlign(fw::StaticText::AlignCenter);
    text->SetMultiline(multiline);
    return text;
}

} // namespace

void fapropos::Layout()
{
    SetFrame(FloatingWindow);
    SetClosesOnEscape(true);
    SetTitle(QString());
    SetBackColor(kBackground);
    SetSize(228, 284);
}

void fapropos::CreateControls() { CreateControls0(); }

void fapropos::CreateControls0()
{
    auto *icon = Add<fw::Canvas>(QStringLiteral("Canvas1"));
    icon->SetBackdrop(icone64claire());
    icon->SetBounds(82, 16, 64, 64);
    icon->SetEnabled(false);

    AddText(this, QStringLiteral("StaticText2"), {0, 87, 228, 20}, 20, false)->SetText(QStringLiteral("Hanum"));
    AddText(this, QStringLiteral("StaticText3"), {0, 112, 228, 17}, 12, false)->SetText(langues::lfversion());
    // The credit keeps clear of the box's sides, where a long line would touch them.
    AddText(this, QStringLiteral("StaticText1"), {12, 140, 204, 90}, 12, true)->SetText(langues::lfgratuiciel());

    auto *mail = AddText(this, QStringLiteral("StaticText4"), {0, 248, 228, 16}, 12, true);
    mail->SetText(kMailShown);
    mail->BindMouse([this] { StaticText4_MouseEnter(); }, [this] { StaticText4_MouseExit(); },
        [this](int x, int y) { return StaticText4_MouseDown(x, y); });
    // A tab stop, so the link can be reached from the keyboard; the hover look follows only the
    // mouse.
    mail->SetTabStop(true);

    auto *web = AddText(this, QStringLiteral("StaticText5"), {4, 261, 220, 16}, 12, false);
    web->SetText(kWebAddress);
    web->BindMouse([this] { StaticText5_MouseEnter(); }, [this] { StaticText5_MouseExit(); },
        [this](int x, int y) { return StaticText5_MouseDown(x, y); });
    web->SetTabStop(true);
    // Neither link is chosen before the user tabs to it.
    OpenWithoutFocusedControl();
}

void fapropos::StaticText4_MouseExit() { ShowHover(Find<fw::StaticText>(QStringLiteral("StaticText4")), false); }

void fapropos::StaticText4_MouseEnter() { ShowHover(Find<fw::StaticText>(QStringLiteral("StaticText4")), true); }

// Opens a mail to kMailbox, not to the address shown. When no mail program opens, the alert names
// kMailbox.
bool fapropos::StaticText4_MouseDown(int, int)
{
    fw::ShowURL(QStringLiteral("mailto:") + kMailbox, [] { alertenonouvert(langues::lxcourrielnonouvert(), kMailbox); });
    return false;
}

void fapropos::StaticText5_MouseExit() { ShowHover(Find<fw::StaticText>(QStringLiteral("StaticText5")), false); }

void fapropos::StaticText5_MouseEnter() { ShowHover(Find<fw::StaticText>(QStringLiteral("StaticText5")), true); }

bool fapropos::StaticText5_MouseDown(int, int)
{
    // The same fallback as the mail link, naming the web address.
    fw::ShowURL(kWebAddress, [] { alertenonouvert(langues::lxpagewebnonouverte(), kWebAddress); });
    return false;
}

// Visible at creation: a new about box shows as soon as it is built.
class fapropos *fapropos()
{
    // QPointer turns null once the box is destroyed, so the next call builds it anew.
    static QPointer<class fapropos> instance;
    return fw::ImplicitShown(instance, QStringLiteral("fapropos"));
}
