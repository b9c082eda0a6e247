#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace bottles {

// While it lives, the program shows the busy cursor (the arrow with a wait sign: the progress
// dialog's Cancel can still be clicked).
class TBusyCursor {
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }
    ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
    TBusyCursor(TBusyCursor&&) = delete;
    TBusyCursor& operator=(TBusyCursor&&) = delete;
};

} // namespace bottles
