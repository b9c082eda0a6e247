#pragma once

#include "DialogScript.h"
#include "OpenDialog.h"
#include "SearchGate.h"
#include "StringGrid.h"
#include "UMain.h"

#include <QLabel>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace bottles {

// Progress delays for a test's window: the dialog at once, or none however slow the machine.
inline constexpr std::chrono::milliseconds DialogAtOnce{0};
inline constexpr std::chrono::milliseconds NoDialog = std::chrono::hours(1);

// The window as every window suite drives it: shown, its task data at their start-up values, a
// dialog script standing in for the user at its dialogs, and its components found by the names
// they carry. A window suite derives from TWindowSuite, which makes one for every test.
class TWindowFixture {
public:
    // The window's Solve takes settings.
    explicit TWindowFixture(const TSolveSettings& settings = {});
    ~TWindowFixture();
    TWindowFixture(const TWindowFixture&) = delete;
    TWindowFixture& operator=(const TWindowFixture&) = delete;

    [[nodiscard]] TFormMain& Form() const { return *form_; }
    [[nodiscard]] TDialogScript& Script() const { return *script_; }

    // The window's component of that name and kind; a missing one fails the test.
    template <typename Widget> [[nodiscard]] Widget& Component(const char* name) const {
        auto* found = form_->findChild<Widget*>(QString::fromLatin1(name));
        if (found == nullptr) {
            throw std::logic_error(std::string("the window has no component ") + name);
        }
        return *found;
    }
    [[nodiscard]] QPushButton& Button(const char* name) const {
        return Component<QPushButton>(name);
    }
    [[nodiscard]] QLabel& Label(const char* name) const { return Component<QLabel>(name); }
    [[nodiscard]] TStringGrid& Grid() const { return Component<TStringGrid>("SGMain"); }
    [[nodiscard]] QPlainTextEdit& Memo() const { return Component<QPlainTextEdit>("MemoMain"); }
    [[nodiscard]] TOpenDialog& OpenDialog() const { return Component<TOpenDialog>("OD"); }
    [[nodiscard]] QScrollArea& ScrollArea() const { return Component<QScrollArea>("ScrollArea"); }
    [[nodiscard]] QWidget& Canvas() const { return Component<QWidget>("Canvas"); }

    // Clicks Open with the dialog answering path, and waits for the Open to end (OpenEnded),
    // answering a load progress dialog meanwhile as the script says.
    void Open(const QString& path) const;
    // Clicks Open and cancels the dialog.
    void CancelOpen() const;
    // Opens fileName as a drop or the command line does (TFormMain::OpenFile), and waits for
    // the Open to end.
    void OpenFile(const QString& fileName) const;
    // Clicks Solve and waits for the Solve to end (SolveEnded), answering a progress dialog
    // meanwhile as the script says; false when it did not end. A disabled Solve starts nothing,
    // and there is nothing to wait for.
    [[nodiscard]] bool Solve();
    // The box that the last Solve showed last, if any.
    [[nodiscard]] std::optional<TSeenBox> SolvedBox() const;

    // What went wrong at the dialogs, and answers given that no dialog took: empty when all is
    // well.
    [[nodiscard]] QStringList Leftovers() const;

private:
    // Waits for the Open that the call started to end.
    void FollowOpen(const std::function<void()>& start) const;

    std::unique_ptr<TDialogScript> script_;
    std::unique_ptr<TFormMain> form_;
    std::size_t boxesBeforeSolve_ = 0;
};

// The base of the window suites: every test starts with a window of its own, which shows no
// progress dialog, and ends with no dialog answer left over, no problem at the dialogs and no
// busy cursor.
class TWindowSuite : public QObject {
    Q_OBJECT

    TSearchGate gate_;
    std::unique_ptr<TWindowFixture> window_;

protected:
    [[nodiscard]] TWindowFixture& Window() const { return *window_; }
    // Replaces the test's window with a new one whose Solve takes settings.
    void UseSettings(const TSolveSettings& settings);
    // A gate for the settings of a test's window: it outlives every window, and is open again
    // after each test.
    [[nodiscard]] TSearchGate& Gate() { return gate_; }

private slots:
    void init();
    void cleanup();
};

} // namespace bottles
