#include "gui/results/percentchart.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

PercentChart *makePercentChart(QWidget *parent, QString *error)
{
    static QString failure;
    // Installed, the module sits in lib/quizmo beside the program's bin;
    // built, in the build tree's lib/quizmo.
    static const MakePercentChartFunction make = [] {
        const QStringList folders = {
            QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/quizmo"),
            QStringLiteral(QUIZMO_CHART_BUILD_DIR),
        };
        for (const QString &folder : folders) {
            QLibrary module(QDir(folder).filePath(QStringLiteral("quizmo_chart")));
            if (auto function = reinterpret_cast<MakePercentChartFunction>(
                    module.resolve("quizmoMakePercentChart")))
                return function;
            failure = module.errorString();
        }
        return MakePercentChartFunction(nullptr);
    }();
    if (!make) {
        *error = failure;
        return nullptr;
    }
    return make(parent);
}
