#include "dialogs/Fbienvenueavec.h"

#include <QStringList>

#include "app/App.h"
#include "app/Pictures.h"
#include "app/Preferences.h"
#include "dialogs/Alertes.h"
#include "dialogs/WelcomeLayout.h"
#include "framework/Resources.h"
#include "texts/langues.h"

namespace {

template <class C> void Place(C *control, const QRect &bounds)
{
    control->SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
}

} // namespace

void Fbienvenueavec::Layout()
{
    SetTitle(langues::lfbienvenuetitre());
    SetFrame(Document);
    SetClosesOnEscape(true);
    SetSize(501, 501);
    // The colour of the language pictures' page: the strip right of the page and the
    // margins round the controls then read as the page, not as a grey seam.
    SetBackColor(welcomelayout::pageColour);
}

void Fbienvenueavec::CreateControls() { CreateControls0(); }

void Fbienvenueavec::CreateControls0()
{
    Place(Add<fw::Canvas>(QStringLiteral("Canvas1")), welcomelayout::refusedExample);
    Place(Add<fw::Canvas>(QStringLiteral("Canvas2")), welcomelayout::convertedExample);

    auto *settings = Add<fw::PushButton>(QStringLiteral("PushButton1"));
    Place(settings, welcomelayout::settingsButton);
    settings->Action = [this] { PushButton1_Action(); };

    auto *ok = Add<fw::PushButton>(QStringLiteral("PushButton2"));
    Place(ok, welcomelayout::okButton);
    ok->Action = [this] { PushButton2_Action(); };

    // Its label is drawn in the language picture, beside the box.
    auto *dontShow = Add<fw::CheckBox>(QStringLiteral("CheckBox1"));
    Place(dontShow, welcomelayout::dontShowBox);
    dontShow->SetTextSize(10);
    dontShow->SetCaptionDrawnByWindow(true);

    // The page lies over the controls: its transparent parts show them, and every
    // click goes through to them.
    auto *page = Add<fw::Canvas>(QStringLiteral("Canvas3"));
    Place(page, welcomelayout::page);
    page->SetClickThrough(true);
}

void Fbienvenueavec::Event_Open()
{
    PushButton1()->SetDefault(true);
    Canvas1()->SetBackdrop(ImageMauvais());
    Canvas2()->SetBackdrop(ImageBon());
}

// The window stays open, whether or not the settings open; from now on Return means OK. OK
// takes the focus too: on desktops where the focused button takes Return, the settings button
// would otherwise keep it.
void Fbienvenueavec::PushButton1_Action()
{
    Ouvririnternational({}, [] { alertenonouvert(langues::lxreglagesnonouverts()); });
    PushButton1()->SetDefault(false);
    PushButton2()->SetDefault(true);
    PushButton2()->SetFocus();
}

void Fbienvenueavec::PushButton2_Action()
{
    if (CheckBox1()->Value())
        App()->preflueafficherbienvenue = false;
    // Closing saves once more: a save that fails is told once for the click.
    const OneSaveAction oneClick;
    App()->sauverpref();
    ::Fbienvenueavec()->Close();
}

// The close box saves too, with the box unread: the window shows again next time.
void Fbienvenueavec::Event_Close() { App()->sauverpref(); }

void Ouvririnternational(const QVector<QVariant> &parameters, std::function<void()> whenNotOpened)
{
    QStringList arguments;
    for (const QVariant &parameter : parameters) {
        if (parameter.typeId() == QMetaType::Int)
            arguments.append(QString::number(parameter.toInt()));
        else
            arguments.append(parameter.toString());
    }
    fw::ScriptExecute(168, arguments, std::move(whenNotOpened));
}

class Fbienvenueavec *Fbienvenueavec()
{
    static QPointer<class Fbienvenueavec> instance;
    return fw::Implicit(instance, QStringLiteral("Fbienvenueavec"));
}
