#pragma once

#include "SheetContent.h"

#include <memory>
#include <optional>
#include <string>

class QGuiApplication;

namespace bottles {

// Lays sheets on A4 pages as PDF documents in memory: each block's heading in bold, its text in
// a monospace font, a line wider than the page wrapped, and its picture across the page's
// width under it; a block goes onto the next page when the rest of the page cannot hold it, or
// when it starts a page. The program may have no display: the first sheet starts a
// QGuiApplication on the offscreen platform where none runs, which lives as long as this
// object. Not thread-safe; use it on the thread that made it.
class TSheetPdfPrinter {
public:
    TSheetPdfPrinter();
    ~TSheetPdfPrinter();
    TSheetPdfPrinter(const TSheetPdfPrinter&) = delete;
    TSheetPdfPrinter& operator=(const TSheetPdfPrinter&) = delete;

    // The PDF's bytes; nothing when the pages could not be painted.
    std::optional<std::string> PdfBytes(const TSheet& sheet);

private:
    int argc_ = 0;
    std::unique_ptr<QGuiApplication> gui_;
};

} // namespace bottles
