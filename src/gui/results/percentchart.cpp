#include "gui/results/percentchart.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

// The module's function `name`, or nullptr with the reason in `failure`.
QFunctionPointer resolve(const char *name, QString *failure)
{
    // Installed, the module sits in lib/quizmo beside the program's bin;
    // built, in the build tree's lib/quizmo.
    const QStringList folders = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/quizmo"),
        QStringLiteral(QUIZMO_CHART_BUILD_DIR),
    };
    for (const QString &folder : folders) {
        QLibrary module(QDir(folder).filePath(QStringLiteral("quizmo_chart")));
        if (QFunctionPointer function = module.resolve(name))
            return function;
        *failure = module.errorString();
    }
    return nullptr;
}

} // namespace

PercentChart *makePercentChart(QWidget *parent, QString *error)
{
    static QString failure;
    static const auto make
        = reinterpret_cast<MakePercentChartFunction>(resolve("quizmoMakePercentChart", &failure));
    if (!make) {
        *error = failure;
        return nullptr;
    }
    return make(parent);
}

FacilityChart *makeFacilityChart(QWidget *parent, QString *error)
{
    static QString failure;
    static const auto make
        = reinterpret_cast<MakeFacilityChartFunction>(resolve("quizmoMakeFacilityChart", &failure));
    if (!make) {
        *error = failure;
        return nullptr;
    }
    return make(parent);
}
