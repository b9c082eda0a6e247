#pragma once

#include "SheetContent.h"

#include <memory>
#include <optional>
#include <string>

class QGuiApplication;

namespace bottles {

// Lays sheets on A4 pages as PDF documents in memory, by the window's report pages
// (PageLayout.h): each block's heading, its text in a monospace font and its picture across the
// page's width; a block that starts a page starts a new one. The pictures' texts are painted as
// the page's text (SvgPicture.h). The program may have no display: the first sheet starts a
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
