// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: about the least any Qt Widgets
// program of the tutor's shape costs. A main window of the tutor's size with
// a menu bar, four stacked pages and, on the page shown first, eighteen
// labels and eighteen line edits at fixed positions. The tutor is measured
// against it in the same run, with the same probe.

#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStackedWidget>

namespace {

constexpr int Rows = 18;
constexpr QSize ClientSize{440, 588};

void addMenu(QMainWindow &window, QStackedWidget &pages)
{
    const char *captions[] = {"Story Page", "Work Page", "About"};
    for (int index = 0; index < 3; ++index) {
        QAction *item = window.menuBar()->addAction(QString::fromLatin1(captions[index]));
        QObject::connect(item, &QAction::triggered, &pages, [&pages, index] { pages.setCurrentIndex(index); });
    }
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("Help"));
    QAction *contents = help->addAction(QStringLiteral("Contents"));
    QObject::connect(contents, &QAction::triggered, &pages, [&pages] { pages.setCurrentIndex(3); });
    help->addAction(QStringLiteral("Show Answer"))->setCheckable(true);
}

// A label and a one-digit edit on each row, as a work sheet has.
QWidget *sheetPage()
{
    auto *page = new QWidget;
    for (int row = 0; row < Rows; ++row) {
        const int top = 10 + row * 31;
        auto *label = new QLabel(QStringLiteral("Row %1").arg(row + 1), page);
        label->setGeometry(20, top, 120, 27);
        auto *edit = new QLineEdit(page);
        edit->setGeometry(150, top, 19, 27);
        edit->setAlignment(Qt::AlignCenter);
    }
    return page;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto *pages = new QStackedWidget;
    pages->addWidget(sheetPage());
    for (int index = 1; index < 4; ++index)
        pages->addWidget(new QWidget);
    window.setCentralWidget(pages);
    addMenu(window, *pages);
    window.resize(ClientSize.width(), ClientSize.height() + window.menuBar()->sizeHint().height());

    bench::reportFirstFrame(window);
    window.show();
    return application.exec();
}
