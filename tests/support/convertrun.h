#pragma once

// quizmo-convert run as a user runs it, through QProcess: its exit code and
// what it wrote to standard output and standard error.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace ConvertTesting {

struct Run
{
    int exitCode = -1; // -1: it did not finish in time; -2: it crashed
    QString out;
    QStringList errLines;
};

inline Run convert(const QStringList &arguments,
                   const QProcessEnvironment &environment
                   = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUIZMO_CONVERT), arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errLines
        = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

} // namespace ConvertTesting
