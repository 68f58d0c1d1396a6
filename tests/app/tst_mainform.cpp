// The dialog's commands: OK with and without Shift and Alt, from the button and from the keyboard,
// the errors it shows, and where the dialog opens. Key state, window system and launcher are stand-ins
// where the test has to decide what they say.

#include "FakeServices.h"
#include "OpenBoxes.h"

#include "app/MainForm.h"
#include "core/Exceptions.h"
#include "inputs/StringFactory.h"
#include "platform/X11DesktopWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>

namespace {

// Builds a new command line on every call, as inputs whose values change would.
class TCountingFactory : public TStringFactory {
public:
    // Hands the form's row area and template sources to the base factory; only MakeString is
    // replaced.
    explicit TCountingFactory(TMainForm* form) : TStringFactory(form, form->RowArea(), form->TemplateSources()) {}
    // Returns a new numbered line per call, e.g. the second call gives tool "<b>2</b>", which
    // okButton expects the launcher to record as tool|<b>2</b>.
    std::string MakeString() override
    {
        // Throwing here lets tests check that a factory error is shown and nothing is launched.
        if (Failure)
            throw EStringListError(*Failure);
        return "tool \"<b>" + std::to_string(++FCalls) + "</b>\"";
    }
    // Empty unless a test sets it, so by default every call succeeds.
    std::optional<std::string> Failure;

private:
    // Counts only calls that return: the throw comes before the increment, so a failed call uses
    // no number.
    int FCalls = 0;
};

// Hands a widget a native event, as the window system does through QWidget::nativeEvent.
struct TNativeEvents : QWidget {
    // Calls the protected virtual nativeEvent through a member pointer named in this derived
    // class, which C++ permits, so the widget's own override runs; the message pointer is null.
    static void Send(QWidget* widget, const QByteArray& eventType)
    {
        // Gives nativeEvent somewhere to write its result; both that value and the return value
        // are ignored.
        qintptr result = 0;
        (widget->*(&TNativeEvents::nativeEvent))(eventType, nullptr, &result);
    }
};

} // namespace

// Each slot below runs against a form built by init, unless it builds its own through CreateForm;
// the raw pointers then name services the form holds.
class TestMainForm : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> FForm;
    TFakeKeyState* FKeys = nullptr;
    TRecordingLauncher* FLauncher = nullptr;
    // CreateForm's launch hook appends to this, one entry per launch, holding whether OK was
    // enabled while the launcher was opening.
    QList<bool> FOKEnabledDuringLaunch;
    TFakeDesktopWindows* FDesktop = nullptr;
    TRecordingBoxes* FBoxes = nullptr;
    TCountingFactory* FFactory = nullptr;

    // A form over the fakes, with the fake services replaced by those given.
    void CreateForm(std::unique_ptr<TKeyState> keys = {}, std::unique_ptr<TDesktopWindows> desktop = {},
                    std::unique_ptr<TMessageBoxes> boxes = {})
    {
        // The pointers are read before the services move into the form at the constructor below.
        TFakeServices fakes = MakeFakeServices();
        FKeys = fakes.Keys;
        FLauncher = fakes.Launcher;
        FDesktop = fakes.Desktop;
        FBoxes = fakes.Boxes;
        // A service is replaced only when the caller passes one, e.g. keys passes
        // TApplicationKeyState so the real modifier state counts.
        if (keys)
            fakes.Services.KeyState = std::move(keys);
        if (desktop)
            fakes.Services.DesktopWindows = std::move(desktop);
        if (boxes)
            fakes.Services.MessageBoxes = std::move(boxes);
        FForm = std::make_unique<TMainForm>(std::move(fakes.Services));
        // 339x150 is the size the placement tests compute with, e.g. centred over 800x600 the
        // top-left is (230, 225).
        FForm->resize(339, 150);
        // Cleared because some tests call CreateForm again after init.
        FOKEnabledDuringLaunch.clear();
        // Runs inside each launch, so it sees OK's state while the command is being started, not
        // after.
        FLauncher->WhileOpening = [this] { FOKEnabledDuringLaunch << FForm->OKButton->isEnabled(); };
        // The factory needs the form's row area and template sources, so it is made after the
        // form; FFactory is kept before ownership moves.
        auto factory = std::make_unique<TCountingFactory>(FForm.get());
        FFactory = factory.get();
        FForm->SetFactory(std::move(factory));
    }

    void ShowForm()
    {
        FForm->show();
        FForm->activateWindow();
        // Key events and focus checks need the window active, so the test fails here if it never
        // becomes so.
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    }

    // Qt Test releases a modifier key with an event that still carries the modifier, so that Qt
    // goes on thinking it held. A keyboard's release carries it no more; anything that looks at
    // the keys later than the key press must see them up.
    static void ReleaseModifierKeys(QWidget* target, Qt::KeyboardModifiers held)
    {
        if (held & Qt::AltModifier)
            QTest::keyRelease(target, Qt::Key_Alt);
        if (held & Qt::ShiftModifier)
            QTest::keyRelease(target, Qt::Key_Shift);
        if (held & Qt::ControlModifier)
            QTest::keyRelease(target, Qt::Key_Control);
        // Confirms the releases above really cleared Qt's modifier state.
        QCOMPARE(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
    }

    // Builds the expected launcher records, e.g. {1, 2} gives tool|<b>1</b> and tool|<b>2</b>,
    // matching the numbered lines TCountingFactory returns.
    QStringList Launched(std::initializer_list<int> numbers)
    {
        QStringList commands;
        for (int n : numbers)
            commands << QString("tool|<b>%1</b>").arg(n);
        return commands;
    }

private slots:
    // Every test starts with a new form and new recording services.
    void init() { CreateForm(); }

    // Destroying the form also destroys the services the stored pointers name, so none is used
    // after this.
    void cleanup() { FForm.reset(); }

    void okButton_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QStringList>("launched");
        QTest::addColumn<int>("shown"); // message boxes with the command line
        QTest::addColumn<bool>("stays");

        // Columns: held modifiers, clicks, expected launches, command-line boxes, whether the
        // dialog stays open.
        QTest::newRow("OK runs and closes") << 0 << 1 << Launched({1}) << 0 << false;
        QTest::newRow("Shift+OK twice runs twice, each time built anew")
            << int(Qt::ShiftModifier) << 2 << Launched({1, 2}) << 0 << true;
        // With Alt held, the row with Shift below expects the same result, so Alt is checked
        // before Shift.
        QTest::newRow("Alt+OK shows the command line only") << int(Qt::AltModifier) << 1 << Launched({}) << 1 << true;
        QTest::newRow("Alt+Shift+OK shows the command line only")
            << int(Qt::AltModifier | Qt::ShiftModifier) << 1 << Launched({}) << 1 << true;
        // With a mouse click Ctrl is ignored, unlike the keyboard, where Ctrl+Enter does nothing.
        QTest::newRow("Ctrl+OK runs and closes") << int(Qt::ControlModifier) << 1 << Launched({1}) << 0 << false;
    }

    void okButton()
    {
        QFETCH(int, held);
        QFETCH(int, presses);
        QFETCH(QStringList, launched);
        QFETCH(int, shown);
        QFETCH(bool, stays);
        ShowForm();
        // Set only after showing; the clicks themselves carry no modifiers, so only the key state
        // decides.
        FKeys->Held = Qt::KeyboardModifiers(held);

        for (int press = 0; press < presses; ++press)
            QTest::mouseClick(FForm->OKButton, Qt::LeftButton);

        QCOMPARE(FLauncher->Launches, launched);
        // One false per launch: OK must be disabled while each launch is opening.
        QCOMPARE(FOKEnabledDuringLaunch, QList<bool>(launched.size(), false));
        // After the launches OK must be enabled again.
        QVERIFY(FForm->OKButton->isEnabled());
        QCOMPARE(FBoxes->Shown.size(), shown);
        for (const TShownBox& box : FBoxes->Shown)
            QCOMPARE(box.Kind, TShownBox::CommandLine);
        QCOMPARE(FForm->isVisible(), stays);
        if (stays) // disabling OK moved the focus away; it must be back for the next Enter
            QCOMPARE(FForm->focusWidget(), FForm->OKButton);
    }

    void shiftOKSaysInTheTitleThatTheRunStarted_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("title");

        // The number counts the Shift+OK starts made so far.
        QTest::newRow("Shift+OK: the run, numbered")
            << int(Qt::ShiftModifier) << 1 << false << "MainForm — run 1 started";
        QTest::newRow("each Shift+OK changes it") << int(Qt::ShiftModifier) << 3 << false << "MainForm — run 3 started";
        // A failed start leaves the title alone; only the error box is shown.
        QTest::newRow("a failed start: only its box") << int(Qt::ShiftModifier) << 1 << true << "MainForm";
        QTest::newRow("Alt+OK runs nothing") << int(Qt::AltModifier) << 1 << false << "MainForm";
    }

    // The dialog stays as it was after Shift+OK; only its title shows that the command started,
    // for a few seconds.
    void shiftOKSaysInTheTitleThatTheRunStarted()
    {
        QFETCH(int, held);
        QFETCH(int, presses);
        QFETCH(bool, fails);
        QFETCH(QString, title);
        ShowForm();
        FKeys->Held = Qt::KeyboardModifiers(held);
        if (fails)
            FLauncher->Failure = "Cannot run \"tool\": No such file or directory";
        // Taken before the clicks so the check below proves the rows keep their place when the
        // title changes.
        const QRect rows = FForm->RowArea()->geometry();
        for (int press = 0; press < presses; ++press)
            QTest::mouseClick(FForm->OKButton, Qt::LeftButton);
        QCOMPARE(FForm->windowTitle(), title);
        QCOMPARE(FForm->RowArea()->geometry(), rows);
        // The title must fall back to the plain name within ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(FForm->windowTitle(), QString("MainForm"), 10000);
    }

    // The box on the screen, as the user sees it.
    void commandLineBoxShowsTheTextAsItIs()
    {
        auto keys = std::make_unique<TFakeKeyState>();
        keys->Held = Qt::AltModifier;
        // Uses TQtMessageBoxes in place of the recording boxes, so TOpenBoxes can check the box as
        // shown.
        CreateForm(std::move(keys), {}, std::make_unique<TQtMessageBoxes>());
        TOpenBoxes boxes;
        ShowForm();
        QTest::mouseClick(FForm->OKButton, Qt::LeftButton);
        QCOMPARE(boxes.Shown.size(), 1);
        const TBox& box = boxes.Shown[0];
        // The quotes and tags come through unchanged, and the plain text format checked below
        // keeps the tags from being drawn as bold.
        QCOMPARE(box.Text, QString("tool \"<b>1</b>\""));
        QCOMPARE(box.Title, box.Text);
        QCOMPARE(box.Icon, QMessageBox::NoIcon);
        QCOMPARE(box.Format, Qt::PlainText);
        QVERIFY(box.Selectable);
        QCOMPARE(box.Parent, FForm.get());
        QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // The desktop's face, not a Japanese one that draws Latin text in its own style; Japanese
    // text still has real glyphs, from fontconfig's fallback.
    void fontIsTheDesktopsAt12PixelsWithJapaneseGlyphs()
    {
        const QFont font = FForm->font();
        QCOMPARE(font.pixelSize(), 12);
        // The family check runs only where MS PGothic is not installed.
        if (!QFontDatabase::families().contains("MS PGothic"))
            QCOMPARE(QFontInfo(font).family(), QFontInfo(QGuiApplication::font()).family());

        const QString text = QString::fromUtf8("日本語の文字 and Latin");
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Glyph index 0 is a font's missing-glyph index, so any zero means a character has no real
        // glyph.
        int glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (quint32 glyph : run.glyphIndexes()) {
                QVERIFY2(glyph != 0, qPrintable("no glyph in " + run.rawFont().familyName()));
                ++glyphs;
            }
        }
        // Each character of this text is one UTF-16 unit and gets one glyph, so the counts must
        // match.
        QCOMPARE(glyphs, text.size());
    }

    void keys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("held");
        QTest::addColumn<QStringList>("launched");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("stays");

        // Kept as ints so they can be combined with | and stored in the int column.
        const int shift = Qt::ShiftModifier, alt = Qt::AltModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("Enter on Cancel presses Cancel")
            << "Cancel" << int(Qt::Key_Return) << 0 << Launched({}) << 0 << false;
        QTest::newRow("Enter on OK runs and closes") << "OK" << int(Qt::Key_Return) << 0 << Launched({1}) << 0 << false;
        QTest::newRow("Shift+Enter runs once and stays, even on Cancel")
            << "Cancel" << int(Qt::Key_Return) << shift << Launched({1}) << 0 << true;
        QTest::newRow("Shift+Enter on OK runs once")
            << "OK" << int(Qt::Key_Return) << shift << Launched({1}) << 0 << true;
        // Keypad Enter arrives as Key_Enter carrying KeypadModifier; with Shift it must act like
        // Shift+Return.
        QTest::newRow("Shift+keypad Enter runs once")
            << "Cancel" << int(Qt::Key_Enter) << int(shift | Qt::KeypadModifier) << Launched({1}) << 0 << true;
        QTest::newRow("Alt+Enter shows the command line")
            << "OK" << int(Qt::Key_Return) << alt << Launched({}) << 1 << true;
        // Ctrl+Enter neither runs nor closes, even though a mouse Ctrl+OK does.
        QTest::newRow("Ctrl+Enter does nothing") << "OK" << int(Qt::Key_Return) << ctrl << Launched({}) << 0 << true;
        QTest::newRow("Ctrl+Enter on Cancel does nothing")
            << "Cancel" << int(Qt::Key_Return) << ctrl << Launched({}) << 0 << true;
        QTest::newRow("Ctrl+Shift+Enter acts as Shift+Enter")
            << "Cancel" << int(Qt::Key_Return) << (ctrl | shift) << Launched({1}) << 0 << true;
        QTest::newRow("Escape closes without running")
            << "OK" << int(Qt::Key_Escape) << 0 << Launched({}) << 0 << false;
        // Alt+O acts as Alt+OK even with the focus on Cancel.
        QTest::newRow("Alt+O shows the command line") << "Cancel" << int(Qt::Key_O) << alt << Launched({}) << 1 << true;
    }

    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, held);
        QFETCH(QStringList, launched);
        QFETCH(int, shown);
        QFETCH(bool, stays);
        // The real key state: what counts is the keys as the key events carried them.
        CreateForm(std::make_unique<TApplicationKeyState>());
        ShowForm();
        // The focused button decides what a plain Enter presses.
        QPushButton* target = focus == "OK" ? FForm->OKButton : FForm->CancelButton;
        target->setFocus();
        // Checked so the key really reaches the chosen button and not some other widget.
        QCOMPARE(QApplication::focusWidget(), target);

        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(held));
        ReleaseModifierKeys(target, Qt::KeyboardModifiers(held));

        QCOMPARE(FBoxes->Shown.size(), shown);
        QCOMPARE(FLauncher->Launches, launched);
        QCOMPARE(FForm->isVisible(), stays);
    }

    void enterInAnOpenListBelongsToTheList()
    {
        CreateForm(std::make_unique<TApplicationKeyState>());
        // A combo box parented to the row area and added to its layout, so it shows with the form.
        auto* list = new QComboBox(FForm->RowArea());
        list->addItems({"first", "second"});
        FForm->RowArea()->layout()->addWidget(list);
        ShowForm();
        list->setFocus();
        list->showPopup();
        // The popup opens asynchronously, so the test waits for it.
        QTRY_VERIFY(QApplication::activePopupWidget());

        // Shift+Enter goes to the popup's focus widget, where the list takes it.
        QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
        ReleaseModifierKeys(list, Qt::ShiftModifier);

        // The Enter must close the list, launch nothing and leave the dialog open.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(FLauncher->Launches.isEmpty());
        QVERIFY(FForm->isVisible());
    }

    void failedStartIsShownAndTheDialogStays_data()
    {
        QTest::addColumn<int>("held");
        QTest::newRow("without Shift") << 0;
        QTest::newRow("with Shift") << int(Qt::ShiftModifier);
    }

    void failedStartIsShownAndTheDialogStays()
    {
        QFETCH(int, held);
        ShowForm();
        FKeys->Held = Qt::KeyboardModifiers(held);
        // Every launch now fails with this message.
        FLauncher->Failure = "Cannot run \"tool\": No such file or directory";

        QTest::mouseClick(FForm->OKButton, Qt::LeftButton);

        // The launcher was asked once; the failure comes from it.
        QCOMPARE(FLauncher->Launches.size(), 1);
        QCOMPARE(FBoxes->Shown.size(), 1);
        QCOMPARE(FBoxes->Shown[0].Kind, TShownBox::Error);
        // The launcher's message is followed by a hint line naming cmdform --check.
        QCOMPARE(FBoxes->Shown[0].Text, QString("Cannot run \"tool\": No such file or directory\ncmdform --check "
                                                "TEMPLATE shows the command line and what the template may lack."));
        QCOMPARE(FBoxes->Shown[0].Parent, FForm.get());
        QVERIFY(FForm->isVisible());
        QVERIFY(FForm->OKButton->isEnabled());
    }

    void commandLineErrorIsShownAndNothingRuns()
    {
        ShowForm();
        // The factory now throws on every call, so neither attempt below reaches the launcher.
        FFactory->Failure = "List index out of bounds (3)";
        QTest::mouseClick(FForm->OKButton, Qt::LeftButton);
        // A second attempt, by Shift+Enter, must show its own error: two boxes in all.
        QTest::keyClick(FForm->OKButton, Qt::Key_Return, Qt::ShiftModifier);

        QVERIFY(FLauncher->Launches.isEmpty());
        QCOMPARE(FBoxes->Shown.size(), 2);
        QCOMPARE(FBoxes->Shown[0].Text, QString("List index out of bounds (3)"));
        QCOMPARE(FBoxes->Shown[0].Kind, TShownBox::Error);
        QVERIFY(FForm->isVisible());
    }

    void emptyCommandLine_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("box"); // the kind of the one box shown
        QTest::addColumn<QString>("text");

        // With Alt, the expected box holds an empty command line.
        QTest::newRow("with Alt an empty box") << int(Qt::AltModifier) << int(TShownBox::CommandLine) << QString();
        // The launcher is never asked: there is no program to hand it.
        QTest::newRow("without Alt the error that no program is named")
            << 0 << int(TShownBox::Error)
            << "Cannot run \"\": the command line names no program\ncmdform --check TEMPLATE shows the command line "
               "and what the template may lack.";
    }

    void emptyCommandLine()
    {
        QFETCH(int, held);
        QFETCH(int, box);
        QFETCH(QString, text);
        // Uses the plain TStringFactory over the form's rows; with no rows added the test expects
        // an empty command line.
        FForm->SetFactory(std::make_unique<TStringFactory>(FForm.get(), FForm->RowArea(), FForm->TemplateSources()));
        ShowForm();
        FKeys->Held = Qt::KeyboardModifiers(held);
        QTest::mouseClick(FForm->OKButton, Qt::LeftButton);
        QVERIFY(FLauncher->Launches.isEmpty());
        QCOMPARE(FBoxes->Shown.size(), 1);
        QCOMPARE(FBoxes->Shown[0].Kind, TShownBox::TKind(box));
        QCOMPARE(FBoxes->Shown[0].Text, text);
    }

    void formShowCentresOverTheForegroundWindow_data()
    {
        QTest::addColumn<QRect>("foreground");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position"); // of the client area
        QTest::addColumn<QSize>("opens");

        // Windows-style edges: left, top, right, bottom, the right and bottom ones just outside.
        auto edges = [](int left, int top, int right, int bottom) {
            return QRect(left, top, right - left, bottom - top);
        };
        // The outer window is centred by halving sums: x = (0 + 800 - 339) / 2 = 230, y = (0 + 600
        // - 150) / 2 = 225.
        QTest::newRow("over (0, 0, 800, 600)")
            << edges(0, 0, 800, 600) << QMargins() << QSize(339, 150) << QPoint(230, 225) << QSize(339, 150);
        // Outer size 331+8 by 126+24 = 339x150 sits at (230, 225), so the client area is at (234,
        // 245).
        QTest::newRow("frame counts in the size and shifts the client area")
            << edges(0, 0, 800, 600) << QMargins(4, 20, 4, 4) << QSize(331, 126) << QPoint(234, 245) << QSize(331, 126);
        // (-1000 + -600 - 339) / 2 = -969.5 becomes -969, not -970 as rounding down would give; y
        // = (400 - 150) / 2 = 125.
        QTest::newRow("negative position truncates toward zero")
            << edges(-1000, 0, -600, 400) << QMargins() << QSize(339, 150) << QPoint(-969, 125) << QSize(339, 150);
        // (0 + 100 - 339) / 2 = -119.5 becomes -119, and y = (50 - 150) / 2 = -50; nothing clamps
        // to the screen.
        QTest::newRow("small window at the edge: not kept on the screen")
            << edges(0, 0, 100, 50) << QMargins() << QSize(339, 150) << QPoint(-119, -50) << QSize(339, 150);
        // Outer 4x4: (-3 + 0 - 4) / 2 = -3.5 becomes -3, plus the 1-pixel frame puts the client at
        // -2.
        QTest::newRow("odd negative sums truncate toward zero")
            << edges(-3, -3, 0, 0) << QMargins(1, 1, 1, 1) << QSize(2, 2) << QPoint(-2, -2) << QSize(2, 2);
        // Over the whole screen, all of which the offscreen platform makes available.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // 2000 + 24 exceeds the screen, so the outer height becomes the screen height, the client
        // height 24 less, and the top sits at the screen's top.
        QTest::newRow("taller than the screen: lowered to it, frame included, then centred")
            << screen << QMargins(4, 20, 4, 4) << QSize(331, 2000)
            << QPoint(screen.x() + (screen.width() - 339) / 2 + 4, screen.y() + 20) << QSize(331, screen.height() - 24);
    }

    void formShowCentresOverTheForegroundWindow()
    {
        QFETCH(QRect, foreground);
        QFETCH(QMargins, frame);
        QFETCH(QSize, size);
        QFETCH(QPoint, position);
        QFETCH(QSize, opens);
        FDesktop->Foreground = foreground;
        FDesktop->Frame = frame;
        // Lifts the minimum size and layout constraint so resize keeps sizes such as 2x2 or
        // 331x2000.
        FForm->setMinimumSize(1, 1);
        FForm->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        FForm->resize(size);
        FForm->show();
        // The geometry compared is the client area's, placed inside the frame.
        QCOMPARE(FForm->geometry(), QRect(position, opens));
    }

    void frameSetBeforeTheDialogShowsPlacesItAgain_data()
    {
        QTest::addColumn<QMargins>("estimate"); // what FrameExtents answers before the dialog is mapped
        QTest::addColumn<QMargins>("set");      // what the window manager then sets
        QTest::addColumn<bool>("exposed");      // whether the dialog is on the screen by then
        QTest::addColumn<QPoint>("position");   // of the client area, 331x126 over (0, 0, 800, 600)

        // Outer 331x166: y = (600 - 166) / 2 = 217 plus 40 gives 257; x = (800 - 331) / 2 = 234.
        QTest::newRow("no estimate, then a title bar: centred with it")
            << QMargins() << QMargins(0, 40, 0, 0) << false << QPoint(234, 257);
        QTest::newRow("the estimate was right: stays")
            << QMargins(4, 20, 4, 4) << QMargins(4, 20, 4, 4) << false << QPoint(234, 245);
        // Placed with no frame at y = (600 - 126) / 2 = 237, it stays there once exposed.
        QTest::newRow("set once the dialog is on the screen: stays where it is")
            << QMargins() << QMargins(0, 40, 0, 0) << true << QPoint(234, 237);
    }

    // mutter 44 and later answer _NET_REQUEST_FRAME_EXTENTS with no frame, and set the real one as
    // they take the window on: the dialog opened 20 pixels too high under a 40-pixel title bar.
    void frameSetBeforeTheDialogShowsPlacesItAgain()
    {
        QFETCH(QMargins, estimate);
        QFETCH(QMargins, set);
        QFETCH(bool, exposed);
        QFETCH(QPoint, position);
        FDesktop->Frame = estimate;
        FDesktop->Set = set;
        FForm->setMinimumSize(1, 1);
        FForm->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        FForm->resize(331, 126);
        FForm->show();
        if (exposed)
            QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
        // Sends the native event the form is expected to handle once the window manager sets the
        // frame.
        TNativeEvents::Send(FForm.get(), "frame-extents-set");
        QCOMPARE(FForm->geometry(), QRect(position, QSize(331, 126)));

        // Once placed again, or on the screen, it stays: a frame set later (the window maximised)
        // leaves the dialog where it is.
        if (set == estimate)
            return;
        // An 80-pixel top frame set later must not move the dialog.
        FDesktop->Set = QMargins(0, 80, 0, 0);
        TNativeEvents::Send(FForm.get(), "frame-extents-set");
        QCOMPARE(FForm->geometry().topLeft(), position);
    }

    void formShowWithoutX11CentresOnTheScreenUnderThePointer()
    {
        // The test needs TX11DesktopWindows to find no X server.
        if (QGuiApplication::platformName() == "xcb")
            QSKIP("an X server answers here");
        // Without an answer from X, the expected placement is centred on the screen under the
        // pointer.
        CreateForm({}, std::make_unique<TX11DesktopWindows>());
        QCursor::setPos(10, 10);
        const QRect screen = QApplication::screenAt(QPoint(10, 10))->geometry();
        FForm->show();
        // Centre by halving sums: ((2 * x + width - 339) / 2, (2 * y + height - 150) / 2).
        QCOMPARE(FForm->geometry().topLeft(),
                 QPoint((2 * screen.x() + screen.width() - 339) / 2, (2 * screen.y() + screen.height() - 150) / 2));
    }
};

// Creates the application and runs each private slot, with init before and cleanup after each.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
