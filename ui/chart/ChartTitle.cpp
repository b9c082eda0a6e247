/*
 * Builds the chart window's title from the task's name and best time.
 */
#include "ChartTitle.h"

#include <QFile>
#include <QFileInfo>

namespace bottles {

QString ChartWindowTitle(const TSolvedTask& solved) {
    const QString name =
        solved.edited || solved.taskFile.empty()
            ? QStringLiteral("новое задание")
            : QFileInfo(QFile::decodeName(QByteArray::fromStdString(solved.taskFile))).fileName();
    return QStringLiteral("График — %1, минимальное время %2")
        .arg(name)
        .arg(solved.result.bestTime);
}

} // namespace bottles
