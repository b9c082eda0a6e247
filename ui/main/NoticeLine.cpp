#include "NoticeLine.h"

#include "NoTimeTable.h"

#include <string_view>

namespace bottles {

namespace {

bool IsBidirectionalControl(char32_t character) {
    return (character >= U'\u202A' && character <= U'\u202E') ||
           (character >= U'\u2066' && character <= U'\u2069');
}

// The text as the line may show it, escaped as bottles-solve escapes its messages: a control
// character or a bidirectional control becomes "\n", "\r", "\t" or the escapes of its UTF-8
// bytes ("\x1b"), and a backslash is doubled, so that both front ends show a file's name or word
// alike. Bytes that are no UTF-8 show as U+FFFD here.
QString Shown(std::string_view text) {
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QString shown;
    for (const char32_t character : decoded.toUcs4()) {
        // Not QString::fromUcs4, which would take a U+FEFF for a byte-order mark and drop it.
        const auto one = QChar::fromUcs4(character);
        if (character == U'\\') {
            shown += QStringLiteral("\\\\");
        } else if (character == U'\n') {
            shown += QStringLiteral("\\n");
        } else if (character == U'\r') {
            shown += QStringLiteral("\\r");
        } else if (character == U'\t') {
            shown += QStringLiteral("\\t");
        } else if (QChar::category(character) == QChar::Other_Control ||
                   IsBidirectionalControl(character)) {
            for (const char byte : QStringView(one).toUtf8()) {
                shown += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(byte), 2, 16,
                                                     QChar(u'0'));
            }
        } else {
            shown += QStringView(one);
        }
    }
    return shown;
}

// A line as the user reads it: capitalised, as the window's other texts are.
QString Sentence(std::string_view text) {
    QString line = Shown(text);
    if (!line.isEmpty()) {
        line[0] = line[0].toUpper();
    }
    return line;
}

QStringList WarningLines(const std::vector<TWarning>& warnings) {
    QStringList lines;
    for (const TWarning& warning : warnings) {
        lines << Sentence("предупреждение: " + warning.message);
    }
    return lines;
}

} // namespace

TNoticeLine::TNoticeLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("LabelNotice"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Click focus only: the line takes no Tab stop of its own.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    ShowLines();
}

void TNoticeLine::ShowLoad(bool noTimeTable, const TFormatTraps& traps, std::string_view readError,
                           std::string_view keptTask) {
    load_.clear();
    solve_.clear();
    // The traps are the causes; what they led to comes after them.
    load_ << WarningLines(FormatTrapWarnings(traps));
    if (noTimeTable) {
        load_ << Sentence(NoTimeTableMessage);
    }
    // As bottles-solve writes it; it begins with the file's name, which keeps its case.
    if (!readError.empty()) {
        load_ << Shown(readError);
    }
    if (!keptTask.empty()) {
        load_ << QStringLiteral("Окно показывает прежнее задание: ") + Shown(keptTask);
    }
    ShowLines();
}

void TNoticeLine::ShowSolve(const std::vector<TWarning>& warnings) {
    solve_ = WarningLines(warnings);
    ShowLines();
}

void TNoticeLine::Clear() {
    load_.clear();
    solve_.clear();
    ShowLines();
}

void TNoticeLine::ShowLines() {
    setText((load_ + solve_).join(u'\n'));
    emit Changed();
}

} // namespace bottles
