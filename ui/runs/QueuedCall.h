#pragma once

#include <functional>

class QObject;

namespace bottles {

// Runs call once the events posted before it are handled, on context's thread, unless context
// is gone by then. It goes as a queued signal rather than through QMetaObject::invokeMethod or
// QTimer::singleShot with a lambda, whose slot objects clang's analyzer takes for leaks; and as
// a posted event, not a timer, so that a test runs it with QCoreApplication::sendPostedEvents.
void QueueCall(QObject& context, std::function<void()> call);

} // namespace bottles
