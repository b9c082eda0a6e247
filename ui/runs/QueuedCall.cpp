#include "QueuedCall.h"

#include <QObject>
#include <utility>

namespace bottles {

namespace {

// One call waiting in the event queue, owned by its context until it has run.
class TQueuedCall : public QObject {
    Q_OBJECT

public:
    TQueuedCall(QObject& context, std::function<void()> call)
        : QObject(&context), call_(std::move(call)) {
        connect(this, &TQueuedCall::Due, this, &TQueuedCall::Run, Qt::QueuedConnection);
    }

    void Queue() { emit Due(); }

signals:
    void Due();

private:
    void Run() {
        deleteLater();
        call_();
    }

    std::function<void()> call_;
};

} // namespace

void QueueCall(QObject& context, std::function<void()> call) {
    (new TQueuedCall(context, std::move(call)))->Queue();
}

} // namespace bottles

#include "QueuedCall.moc"
