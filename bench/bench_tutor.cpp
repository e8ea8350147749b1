// SPDX-License-Identifier: GPL-3.0-or-later
// How quickly the window starts and answers the pupil, and how much memory
// it takes. Run by hand: build-release/bench/bench_tutor (offscreen is fine).

#include "unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <sys/resource.h>

#include <memory>

namespace {

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void type(const char *keys)
{
    for (const char *key = keys; *key; ++key)
        QTest::keyClick(QApplication::focusWidget(), *key);
}

} // namespace

class BenchTutor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startUp();
    void wholeExercise();
    void memory();
};

void BenchTutor::startUp()
{
    QBENCHMARK {
        TfMain window;
        window.show();
        QApplication::processEvents();
    }
}

void BenchTutor::wholeExercise()
{
    TfMain window;
    window.setDialogHook([](ui::Form::Dialog, const QString &) {});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.MenuItem2Click(nullptr);
    QBENCHMARK {
        window.find<QLineEdit>(QStringLiteral("Emd4"))->setFocus();
        type("99999");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        type("19998");
    }
    QVERIFY(window.solvedCount() > 0);
}

void BenchTutor::memory()
{
    auto window = std::make_unique<TfMain>();
    window->show();
    QApplication::processEvents();
    qInfo("peak resident memory with the window open: %ld KiB", peakResidentKiB());
}

QTEST_MAIN(BenchTutor)
#include "bench_tutor.moc"
