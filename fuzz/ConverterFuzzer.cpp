// Feeds the converter window a sequence of edits built from the fuzzer's bytes: the field
// to work in, insertions of text, one step back, clear all, clicks and set changes.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <cstdlib>

#include "app/App.h"
#include "app/Preferences.h"
#include "app/Startup.h"
#include "conversion/arabechinois.h"
#include "conversion/chinoisarabe.h"
#include "framework/Dialogs.h"
#include "framework/Focus.h"
#include "framework/Resources.h"
#include "menus/Menu.h"
#include "texts/langues.h"
#include "window/Fpr.h"

namespace {

// Preferences of the fuzzer's own: the user's configuration folder stays untouched, and the
// launch shows no welcome window.
void UseOwnConfiguration()
{
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
}

// The default characters, which each input starts with again.
void SavePreferencesWithoutWelcome()
{
    App()->preflueafficherbienvenue = false;
    App()->prefluedefaut = true;
    App()->sauverpref();
}

void StartOnce()
{
    static QApplication *application = nullptr;
    if (application)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    UseOwnConfiguration();
    // The offscreen platform's notes on every window would drown the fuzzer's own report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static int argc = 1;
    static char name[] = "hanum_fuzz";
    static char *argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
    // The out-of-range alert is answered at once.
    fw::SetModalObserver([](QWidget *modal) { modal->close(); });
    fw::StartApplication(HanumProgram());
    SavePreferencesWithoutWelcome();
    App()->Event_Open();
    // What start-up made goes while Qt is still up, before the statics of the libraries.
    std::atexit([] { Shutdown(); });
}

// Each input starts from what the launch leaves, whatever the inputs before it did, so that a
// finding comes back from its saved input alone. (Building the window anew for each input
// would be surer, but runs some twenty times slower.)
void StartAsLaunched()
{
    class Fpr *window = Fpr();
    fw::ClearFocus();
    // The triangles' own actions unfold the keyboards and mark their Window items.
    window->DisclosureTriangle1()->SetValue(true);
    window->DisclosureTriangle2()->SetValue(true);
    const CharacterChoice characters = DefaultCharacters();
    MarkScript(characters.simplified);
    MarkNotation(characters.usual);
    LoadMarkedSet(App());
    // Emptied while no field is the source, which converts nothing; setting a field's text
    // also forgets its undo history, which would otherwise grow from input to input.
    App()->position = 0;
    window->EFcr()->SetText(QString());
    window->EFca()->SetText(QString());
    window->EFcr()->SetItalic(false);
    window->StaticText1()->SetVisible(true);
    window->StaticText5()->SetVisible(true);
    App()->position = App::positionEFca;
    chinoisarabe::reinitialiser();
    arabechinois::reinitialiser();
}

void Pump()
{
    // Modal alerts close from a zero timer inside their own loop; nothing else waits.
    QCoreApplication::processEvents();
}

class Reader
{
public:
    Reader(const uint8_t *data, size_t size) : data_(data), size_(size) { }
    bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return Empty() ? 0 : data_[at_++]; }
    QByteArray Bytes(size_t n)
    {
        n = std::min(n, size_ - at_);
        QByteArray out(reinterpret_cast<const char *>(data_ + at_), qsizetype(n));
        at_ += n;
        return out;
    }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

void Insert(fw::EditField *field, int32_t position, const QString &text)
{
    App()->position = position;
    field->SetFocus();
    field->SetSelText(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StartOnce();
    StartAsLaunched();
    class Fpr *window = Fpr();
    Reader in(data, size);
    while (!in.Empty()) {
        const uint8_t op = in.Byte();
        const bool chinese = (op & 1) == 0;
        fw::EditField *field = chinese ? window->EFca() : window->EFcr();
        switch ((op >> 1) % 8) {
        case 0:
        case 1:
        case 2:
            Insert(field, chinese ? App::positionEFca : App::positionEFcr, QString::fromUtf8(in.Bytes(in.Byte() % 32)));
            break;
        case 3:
            window->BevelButton1_Action();
            break;
        case 4:
            window->BevelButton2_Action();
            break;
        case 5:
            QTest::mouseClick(field->viewport(), Qt::LeftButton);
            break;
        case 6: {
            // A selection somewhere in the field, then an edit over it.
            const qsizetype length = field->Text().size();
            field->SetSelStart(length ? in.Byte() % (length + 1) : 0);
            field->SetSelLength(in.Byte() % 4);
            break;
        }
        case 7:
            switch (in.Byte() % 4) {
            case 0:
                App()->caracteresChinoissimplifié_Action();
                break;
            case 1:
                App()->caracteresChinoistraditionnel_Action();
                break;
            case 2:
                App()->caracteresnotationsusuelle_Action();
                break;
            default:
                App()->caracteresnotationfinanciere_Action();
                break;
            }
            break;
        }
        Pump();
    }
    return 0;
}
