// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom, the window that fills with the sheet, and large desktop fonts:
// the sheet is its design times the scale, works at every zoom, never gets
// smaller than its design nor cut off, and clips no text.

#include "pupil.h"

#include "mainlayout.h"
#include "zoom.h"

#include <QAbstractScrollArea>
#include <QMenuBar>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QSplitter>
#include <QSplitterHandle>

#include <cmath>

namespace {

// The row of the layout table that designs a component.
const ui::Component *designOf(const QString &name)
{
    for (const ui::Component &row : app::mainComponents()) {
        if (QLatin1String(row.name) == name)
            return &row;
    }
    return nullptr;
}

// The components of the sheet, each placed at its own geometry.
QStringList sheetComponents()
{
    QStringList names;
    for (const ui::Component &row : app::mainComponents()) {
        if (row.parent && QLatin1String(row.parent) == QLatin1String("sheet"))
            names << QString::fromLatin1(row.name);
    }
    return names;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Within a pixel of each other, edge by edge: scaled edges are rounded.
bool near(const QRect &a, const QRect &b)
{
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1
        && std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

QRect times(const QRect &r, double scale)
{
    return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale).toRect();
}

void zoomTo(Pupil &pupil, int percent)
{
    QTest::keyClick(pupil.window.get(), Qt::Key_0, Qt::ControlModifier);
    while (pupil.window->zoom().zoom() < percent)
        QTest::keyClick(pupil.window.get(), Qt::Key_Plus, Qt::ControlModifier);
}

// What a label needs to show all of its text, frame and margins included.
QSize needed(const QLabel *label)
{
    if (label->wordWrap())
        return {label->width(), label->heightForWidth(label->width())};
    const QFontMetrics metrics(label->font());
    const QMargins frame = label->contentsMargins();
    return {metrics.horizontalAdvance(label->text()) + frame.left() + frame.right() + 2 * label->margin(),
            metrics.height() + frame.top() + frame.bottom() + 2 * label->margin()};
}

const QString Large = QStringLiteral("16 pt");

// Whether the pupil sees the whole widget: inside the page's scroll area
// where it has one, inside the window otherwise.
bool inSight(const QWidget *page, const QWidget *widget)
{
    const QWidget *view = page->window();
    for (const QWidget *w = page; w; w = w->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(w)) {
            view = area->viewport();
            break;
        }
    }
    return view->rect().contains(QRect(widget->mapTo(view, QPoint(0, 0)), widget->size()));
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void keysZoom_data();
    void keysZoom();
    void sheetIsTheDesignTimesTheScale_data();
    void sheetIsTheDesignTimesTheScale();
    void ringSurroundsTheDigitInHand_data();
    void ringSurroundsTheDigitInHand();
    void wholeExerciseWhenZoomed_data();
    void wholeExerciseWhenZoomed();
    void largeWindowFillsWithTheSheet_data();
    void largeWindowFillsWithTheSheet();
    void windowKeepsItsLeastSize_data();
    void windowKeepsItsLeastSize();
    void grownWindowStaysOnItsScreen();
    void nothingIsClipped_data();
    void nothingIsClipped();
    void aboutPageScrollsWhenZoomedOnIt();
    void picturesGrowSharp_data();
    void picturesGrowSharp();
    void draggedDividerStays();
    void zoomIsKept();
    void keptZoomIsReadWithCare_data();
    void keptZoomIsReadWithCare();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void zoomInWhileInAProductCell();
    void aboutPageReachedWhole();
    void progressPageZooms_data();
    void progressPageZooms();

private:
    void start();

    std::unique_ptr<Pupil> m_pupil;
    QFont m_font;
};

void TestZoom::init()
{
    m_font = QApplication::font();
}

void TestZoom::cleanup()
{
    m_pupil.reset();
    QApplication::setFont(m_font);
}

void TestZoom::start()
{
    m_pupil = std::make_unique<Pupil>();
    QVERIFY(m_pupil->ready());
    m_pupil->openWorkPage();
}

void TestZoom::keysZoom_data()
{
    QTest::addColumn<QString>("keys"); // sent to the window, or with "cell:" to the cell in hand
    QTest::addColumn<int>("percent");
    QTest::newRow("Ctrl++ once") << "Ctrl++" << 125;
    QTest::newRow("Ctrl+= twice") << "Ctrl+=, Ctrl+=" << 150;
    QTest::newRow("to 200 in four steps") << "Ctrl++, Ctrl+=, Ctrl++, Ctrl+=" << 200;
    QTest::newRow("past the largest") << "Ctrl++, Ctrl++, Ctrl++, Ctrl++, Ctrl++, Ctrl++, Ctrl++, Ctrl++" << 300;
    QTest::newRow("Ctrl+- at actual size") << "Ctrl+-" << 100;
    QTest::newRow("in twice, out once") << "Ctrl++, Ctrl++, Ctrl+-" << 125;
    QTest::newRow("Ctrl+0 back from 175") << "Ctrl++, Ctrl++, Ctrl++, Ctrl+0" << 100;
    QTest::newRow("from a cell while typing") << "cell:Ctrl++, cell:Ctrl++" << 150;
}

void TestZoom::keysZoom()
{
    QFETCH(QString, keys);
    QFETCH(int, percent);
    start();
    m_pupil->click(QStringLiteral("Emd4"));
    m_pupil->type(QStringLiteral("2"));
    for (QString key : keys.split(QStringLiteral(", "))) {
        QWidget *target = m_pupil->window.get();
        if (key.startsWith(QLatin1String("cell:"))) {
            key.remove(0, 5);
            target = QApplication::focusWidget();
        }
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    }
    const double scale = percent / 100.0;
    QCOMPARE(m_pupil->window->zoom().zoom(), percent);
    QLineEdit *cell = m_pupil->edit(QStringLiteral("Emd4"));
    QVERIFY2(std::abs(cell->width() - 19 * scale) <= 1 && std::abs(cell->height() - 27 * scale) <= 1,
             qPrintable(describe(cell->geometry())));
    QCOMPARE(cell->font().pixelSize(), qRound(16 * scale));
    QCOMPARE(m_pupil->item(QStringLiteral("ZoomInItem"))->isEnabled(), percent < 300);
    QCOMPARE(m_pupil->item(QStringLiteral("ZoomOutItem"))->isEnabled(), percent > 100);
    // The keys zoomed; they typed nothing.
    QCOMPARE(m_pupil->texts(QStringLiteral("Emd"), 4), QStringLiteral("2|||"));
    // Closed, the window has kept the zoom.
    m_pupil.reset();
    QCOMPARE(app::keptZoom(), percent);
}

void TestZoom::sheetIsTheDesignTimesTheScale_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("name");
    for (const int percent : {125, 175, 250, 300}) {
        for (const QString &name : sheetComponents())
            QTest::addRow("%d%% %s", percent, qPrintable(name)) << percent << name;
    }
}

// Measured from the thousands cell of the multiplicand, so that the test
// holds wherever the window puts the sheet.
void TestZoom::sheetIsTheDesignTimesTheScale()
{
    QFETCH(int, percent);
    QFETCH(QString, name);
    start();
    zoomTo(*m_pupil, percent);
    const double scale = percent / 100.0;
    QCOMPARE(m_pupil->window->zoom().scale(m_pupil->widget(name)), scale);

    const ui::Component *design = designOf(name);
    const ui::Component *anchor = designOf(QStringLiteral("Emd4"));
    const QPoint origin = m_pupil->widget(QStringLiteral("Emd4"))->pos();
    const QRect expected = times(design->geometry.translated(-anchor->geometry.topLeft()), scale).translated(origin);
    const QRect shown = m_pupil->widget(name)->geometry();
    if (design->kind == ui::Kind::Label) {
        // A label may grow a little past its box to show all of its text.
        QVERIFY2(shown.contains(expected.adjusted(1, 1, -1, -1)), qPrintable(describe(shown) + " " + describe(expected)));
        QVERIFY2(shown.width() - expected.width() <= 8 * scale && shown.height() - expected.height() <= 8 * scale,
                 qPrintable(describe(shown) + " " + describe(expected)));
    } else {
        QVERIFY2(near(shown, expected), qPrintable(describe(shown) + " for " + describe(expected)));
    }
    if (design->font.pixelSize)
        QCOMPARE(m_pupil->widget(name)->font().pixelSize(), qRound(design->font.pixelSize * scale));
    // The sheet's band grows with it.
    QCOMPARE(m_pupil->widget(QStringLiteral("sheet"))->height(), qRound(197 * scale));
}

void TestZoom::ringSurroundsTheDigitInHand_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("digits"); // product digits typed before looking
    QTest::addColumn<QString>("inHand"); // the multiplicand's cell of that column
    for (const int percent : ui::ZoomSteps) {
        QTest::addRow("%d%% units", percent) << percent << "" << "Emd1";
        QTest::addRow("%d%% hundreds", percent) << percent << "88" << "Emd3";
        QTest::addRow("%d%% thousands", percent) << percent << "888" << "Emd4";
    }
}

void TestZoom::ringSurroundsTheDigitInHand()
{
    QFETCH(int, percent);
    QFETCH(QString, digits);
    QFETCH(QString, inHand);
    start();
    zoomTo(*m_pupil, percent);
    m_pupil->setExercise(QStringLiteral("2222"), QStringLiteral("4"));
    m_pupil->type(digits);
    QVERIFY(m_pupil->shown(QStringLiteral("ring")));
    const QRect ring = m_pupil->widget(QStringLiteral("ring"))->geometry();
    const QRect cell = m_pupil->widget(inHand)->geometry();
    QVERIFY2(ring.contains(cell), qPrintable(describe(ring) + " around " + describe(cell)));
    // Centred on it, as designed: 5 of 31 pixels to its left.
    QVERIFY2(std::abs(cell.x() - ring.x() - 5 * percent / 100.0) <= 1, qPrintable(describe(ring)));
}

void TestZoom::wholeExerciseWhenZoomed_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("window");
    QTest::newRow("200% in its least window") << 200 << QSize();
    QTest::newRow("300% on a full HD screen") << 300 << QSize(1920, 1020);
}

// 4567 x 7 = 31969, typed as a pupil does, who clicks into the sheet first.
void TestZoom::wholeExerciseWhenZoomed()
{
    QFETCH(int, percent);
    QFETCH(QSize, window);
    start();
    zoomTo(*m_pupil, percent);
    if (window.isValid())
        m_pupil->window->resize(window);
    m_pupil->play(QStringLiteral("@Emd4 4567 7 Tab"));
    QCOMPARE(m_pupil->focused(), QStringLiteral("Ep1"));
    m_pupil->play(QStringLiteral("9 6 9"));
    // A click back into the product's next cell, as a pupil may do.
    m_pupil->play(QStringLiteral("@Ep4 1 3"));
    QCOMPARE(m_pupil->messages, QStringList{QStringLiteral("Very Good!")});
    QCOMPARE(m_pupil->errors, QStringList());
    QCOMPARE(m_pupil->window->exercise().solvedCount(), 1);
    QCOMPARE(m_pupil->focused(), QStringLiteral("Emd4"));
}

void TestZoom::largeWindowFillsWithTheSheet_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("window");
    QTest::newRow("maximised on 1280 x 1024") << 100 << QSize(1280, 994);
    QTest::newRow("wide and low") << 100 << QSize(1600, 700);
    QTest::newRow("narrow and tall") << 100 << QSize(600, 1200);
    QTest::newRow("zoomed, on full HD") << 125 << QSize(1920, 1020);
    QTest::newRow("zoomed past the window") << 250 << QSize(1200, 900);
}

void TestZoom::largeWindowFillsWithTheSheet()
{
    QFETCH(int, percent);
    QFETCH(QSize, window);
    start();
    zoomTo(*m_pupil, percent);
    m_pupil->window->resize(window);
    // The window lays out its bands when the event loop runs.
    QApplication::processEvents();
    QWidget *page = m_pupil->widget(QStringLiteral("WorkPage"));
    // The design of the whole page fits the window at this scale, and the zoom is its least.
    const double fit = std::min(page->width() / 440.0, page->height() / 588.0);
    const double scale = std::max(percent / 100.0, fit);
    QVERIFY(std::abs(m_pupil->window->zoom().scale(page) - scale) < 1e-9);

    QWidget *sheet = m_pupil->widget(QStringLiteral("sheet"));
    QCOMPARE(sheet->height(), qRound(197 * scale));
    // Centred: the design's 440 pixels, scaled, have as much room left as right.
    const int left = qRound((page->width() - 440 * scale) / 2);
    for (const char *name : {"Emd4", "Emr1", "Ep1", "Ep9"}) {
        const QRect designed = designOf(QString::fromLatin1(name))->geometry;
        const QRect shown = m_pupil->widget(QString::fromLatin1(name))->geometry();
        QVERIFY2(near(shown, times(designed, scale).translated(left, 0)), qPrintable(describe(shown)));
    }
    // The panels fill what is left.
    QWidget *panels = m_pupil->widget(QStringLiteral("panels"));
    QCOMPARE(panels->geometry().top(), sheet->geometry().bottom() + 1);
    QCOMPARE(panels->geometry().bottom(), page->height() - 1);
    QCOMPARE(panels->width(), page->width());
    // The guide and rule are written in the sheet's scale.
    m_pupil->setExercise(QStringLiteral("4567"), QStringLiteral("7"));
    QVERIFY(m_pupil->memo(QStringLiteral("stepGuide"))->font().pointSizeF()
            >= QApplication::font().pointSizeF() * scale - 0.01);
}

void TestZoom::windowKeepsItsLeastSize_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("least");
    // The sheet's band grows with the zoom; the panels keep their designed room.
    QTest::newRow("actual size") << 100 << QSize(440, 588);
    QTest::newRow("150%") << 150 << QSize(660, 588 + 99);
    QTest::newRow("300%") << 300 << QSize(1320, 588 + 394);
}

void TestZoom::windowKeepsItsLeastSize()
{
    QFETCH(int, percent);
    QFETCH(QSize, least);
    start();
    zoomTo(*m_pupil, percent);
    m_pupil->window->resize(250, 200);
    QWidget *client = m_pupil->window->centralWidget();
    QVERIFY2(client->width() >= least.width() && client->height() >= least.height(),
             qPrintable(describe(client->geometry())));
    // The last product cell, the multiplier and the units of the product
    // stand whole inside the window.
    const QRect window = m_pupil->window->rect();
    for (const char *name : {"Ep9", "Emr1", "Ep1", "Emd1"}) {
        QWidget *cell = m_pupil->widget(QString::fromLatin1(name));
        const QRect shown(cell->mapTo(m_pupil->window.get(), QPoint(0, 0)), cell->size());
        QVERIFY2(window.contains(shown), qPrintable(QString::fromLatin1(name) + " at " + describe(shown)));
    }
    // Back at actual size the window shrinks back to its design.
    if (percent > 100) {
        QTest::keyClick(m_pupil->window.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(client->size(), QSize(440, 588));
    }
}

void TestZoom::grownWindowStaysOnItsScreen()
{
    start();
    MainWindow &window = *m_pupil->window;
    const QRect available = window.screen()->availableGeometry();
    window.move(available.right() - 500, available.top() + 50);
    zoomTo(*m_pupil, 150);
    QVERIFY2(window.frameGeometry().width() <= available.width(), "the screen is too small for this test");
    QVERIFY2(available.left() <= window.frameGeometry().left() && window.frameGeometry().right() <= available.right(),
             qPrintable(describe(window.frameGeometry()) + " on " + describe(available)));
}

void TestZoom::nothingIsClipped_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("page");
    // A desktop font of 16 pt zoomed further than 150 % writes the guide's
    // sentence larger than the least window has room for; it scrolls.
    for (const QString &font : {QStringLiteral("default"), Large}) {
        for (const int percent : ui::ZoomSteps) {
            if (font == Large && percent > 150)
                continue;
            for (const char *page : {"StoryPageItem", "WorkPageItem", "AboutItem"})
                QTest::addRow("%s font, %d%%, %s", qPrintable(font), percent, page) << font << percent << page;
        }
    }
}

// Every label shows its whole text; a label that wraps is covered by
// nothing below it; every component can be reached on its page; the guide
// shows its whole sentence.
void TestZoom::nothingIsClipped()
{
    QFETCH(QString, font);
    QFETCH(int, percent);
    QFETCH(QString, page);
    if (font == Large) {
        QFont large = QApplication::font();
        large.setPointSize(16);
        QApplication::setFont(large);
    }
    m_pupil = std::make_unique<Pupil>();
    QVERIFY(m_pupil->ready());
    zoomTo(*m_pupil, percent);
    m_pupil->item(page)->trigger();
    QWidget *shownPage = m_pupil->window->pageContainer()->currentPage();

    const QList<QLabel *> labels = shownPage->findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel *label : labels) {
        if (label->text().isEmpty() || !label->isVisibleTo(shownPage))
            continue;
        const QSize need = needed(label);
        QVERIFY2(need.width() <= label->width() && need.height() <= label->height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3 in %4").arg(label->objectName()).arg(need.width())
                                .arg(need.height()).arg(describe(label->geometry()))));
        // Anything whose design stands below a wrapping label stands below it still.
        const ui::Component *design = designOf(label->objectName());
        if (!label->wordWrap() || !design)
            continue;
        for (QWidget *other : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const ui::Component *below = designOf(other->objectName());
            if (!below || below->align != ui::Align::None || below->kind == ui::Kind::RoundRect
                || below->geometry.top() <= design->geometry.bottom()
                || below->geometry.right() < design->geometry.left()
                || below->geometry.left() > design->geometry.right())
                continue;
            QVERIFY2(other->y() >= label->geometry().bottom() + 1,
                     qPrintable(other->objectName() + " covers " + label->objectName()));
        }
    }
    // Whatever stands on the page is inside it, reached by scrolling where
    // the page is larger than the window.
    for (const QWidget *child : shownPage->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(shownPage) || child->objectName().isEmpty())
            continue;
        const QRect onPage(child->mapTo(shownPage, QPoint(0, 0)), child->size());
        QVERIFY2(shownPage->rect().contains(onPage),
                 qPrintable(child->objectName() + " at " + describe(onPage) + " on " + describe(shownPage->rect())));
    }
    if (page != QLatin1String("WorkPageItem"))
        return;
    // The longest sentence of 4567 x 7, in the third column.
    m_pupil->setExercise(QStringLiteral("4567"), QStringLiteral("7"));
    m_pupil->type(QStringLiteral("96"));
    ui::Memo *guide = m_pupil->memo(QStringLiteral("stepGuide"));
    QApplication::processEvents();
    QCOMPARE(guide->verticalScrollBar()->maximum(), 0);
    QVERIFY2(guide->heightForLines() <= guide->height(),
             qPrintable(QStringLiteral("%1 px needed, %2 px high").arg(guide->heightForLines()).arg(guide->height())));
}

// The about page is designed at its own places; zoomed while it is shown,
// it stays shown and scrolls to its last line.
void TestZoom::aboutPageScrollsWhenZoomedOnIt()
{
    start();
    m_pupil->item(QStringLiteral("AboutItem"))->trigger();
    zoomTo(*m_pupil, 200);
    QWidget *about = m_pupil->widget(QStringLiteral("AboutPage"));
    QCOMPARE(m_pupil->window->pageContainer()->currentPage(), about);
    QVERIFY(about->isVisible());
    auto *area = qobject_cast<QAbstractScrollArea *>(about->parentWidget()->parentWidget());
    QVERIFY(area);
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QWidget *last = m_pupil->widget(QStringLiteral("aboutFooterBox"));
    const QRect shown(last->mapTo(area->viewport(), QPoint(0, 0)), last->size());
    QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(describe(shown)));
    // Chosen again, the page shown is not selected anew.
    QSignalSpy selected(m_pupil->window->pageContainer(), &ui::PageContainer::aboutToSelect);
    m_pupil->item(QStringLiteral("AboutItem"))->trigger();
    QCOMPARE(selected.count(), 0);
    // Back at actual size it fits the window again.
    QTest::keyClick(m_pupil->window.get(), Qt::Key_0, Qt::ControlModifier);
    QApplication::processEvents();
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);
}

void TestZoom::picturesGrowSharp_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("picture");
    for (const int percent : {125, 200, 300}) {
        QTest::addRow("story picture at %d%%", percent) << percent << "StoryPageItem" << "storyPicture";
        QTest::addRow("about banner at %d%%", percent) << percent << "AboutItem" << "aboutBanner";
    }
}

// A zoomed picture is its design times the scale, scaled down from the
// larger drawing rather than up from the designed one.
void TestZoom::picturesGrowSharp()
{
    QFETCH(int, percent);
    QFETCH(QString, page);
    QFETCH(QString, picture);
    start();
    zoomTo(*m_pupil, percent);
    m_pupil->item(page)->trigger();
    const ui::Component *design = designOf(picture);
    const QPixmap designed(QString::fromLatin1(design->picture));
    const QPixmap shown = m_pupil->label(picture)->pixmap();
    const QSize size = (QSizeF(designed.size()) * (percent / 100.0)).toSize();
    QCOMPARE(shown.deviceIndependentSize().toSize(), size);
    const QImage sharp = QPixmap(QString::fromLatin1(design->largePicture))
                             .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .toImage();
    QCOMPARE(shown.toImage().convertToFormat(sharp.format()), sharp);
}

void TestZoom::draggedDividerStays()
{
    start();
    m_pupil->setExercise(QStringLiteral("4567"), QStringLiteral("7"));
    ui::Memo *guide = m_pupil->memo(QStringLiteral("stepGuide"));
    auto *divider = qobject_cast<QSplitter *>(guide->parentWidget());
    QSplitterHandle *handle = divider->handle(1);
    const QPoint grip = handle->rect().center();
    const int before = guide->height();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(0, 60));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, 60));
    const int dragged = guide->height();
    QVERIFY2(dragged > before + 30, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(dragged)));

    // The next steps write new sentences; the divider stays.
    m_pupil->click(QStringLiteral("Ep1"));
    m_pupil->type(QStringLiteral("96"));
    QCOMPARE(guide->height(), dragged);
    // A zoom step keeps it too: the panels have the same room in the least window.
    QTest::keyClick(m_pupil->window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(guide->height(), dragged);
    m_pupil->type(QStringLiteral("9"));
    QCOMPARE(guide->height(), dragged);
}

void TestZoom::zoomIsKept()
{
    start();
    zoomTo(*m_pupil, 175);
    // Kept a moment after the last step, though the window stays open.
    QCOMPARE(app::keptZoom(), 100);
    QTRY_COMPARE(app::keptZoom(), 175);
    m_pupil.reset();

    // As the next run of the tutor finds it.
    MainWindow next;
    QCOMPARE(next.zoom().zoom(), 175);
    QCOMPARE(QSettings(QStringLiteral("brenvola"), QStringLiteral("brenvola")).allKeys(),
             QStringList{QStringLiteral("View/Zoom")});
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QCOMPARE(next.centralWidget()->size(), next.zoom().minimumClientSize());
    QCOMPARE(next.findChild<QLabel *>(QStringLiteral("storyTitle"))->font().pixelSize(), qRound(20 * 1.75));
    // Actual size is kept as nothing at all.
    QTest::keyClick(&next, Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(app::keptZoom(), 100);
    QCOMPARE(QSettings(QStringLiteral("brenvola"), QStringLiteral("brenvola")).allKeys(), QStringList());
}

void TestZoom::keptZoomIsReadWithCare_data()
{
    QTest::addColumn<QVariant>("kept");
    QTest::addColumn<int>("percent");
    QTest::newRow("a step") << QVariant(250) << 250;
    QTest::newRow("between steps") << QVariant(180) << 175;
    QTest::newRow("text of a step") << QVariant(QStringLiteral("150")) << 150;
    QTest::newRow("too large") << QVariant(5000) << 100;
    QTest::newRow("too small") << QVariant(20) << 100;
    QTest::newRow("negative") << QVariant(-200) << 100;
    QTest::newRow("not a number") << QVariant(QStringLiteral("large")) << 100;
}

void TestZoom::keptZoomIsReadWithCare()
{
    QFETCH(QVariant, kept);
    QFETCH(int, percent);
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("brenvola"), QStringLiteral("brenvola")).setValue(QStringLiteral("View/Zoom"), kept);
    QCOMPARE(app::keptZoom(), percent);
    MainWindow window;
    QCOMPARE(window.zoom().zoom(), percent);
    app::keepZoom(100);
}

void TestZoom::windowFitsTheScreen_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : ui::ZoomSteps)
        QTest::addRow("kept at %d%%", percent) << percent;
}

// Whatever the screen and the zoom kept from another one, the window stays
// within the screen's free area at the start and at every zoom step; a page
// that does not fit scrolls, every cell and panel within reach, and the cell
// the pupil is in is scrolled into sight.
void TestZoom::windowFitsTheScreen()
{
    QFETCH(int, percent);
    QStandardPaths::setTestModeEnabled(true);
    app::keepZoom(percent);
    auto window = std::make_unique<MainWindow>(1);
    window->setDialogHook([](ui::Form::Dialog, const QString &) {});
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(window->zoom().zoom(), percent);
    const QRect available = window->screen()->availableGeometry();
    qInfo("screen %dx%d, %.0f dpi", available.width(), available.height(), window->screen()->logicalDotsPerInch());
    const auto fits = [&] { return available.contains(window->frameGeometry()); };
    QTRY_VERIFY2(fits(), qPrintable(describe(window->frameGeometry()) + " on " + describe(available)));

    window->findChild<QAction *>(QStringLiteral("WorkPageItem"))->trigger();
    QWidget *page = window->findChild<QWidget *>(QStringLiteral("WorkPage"));
    // 4567 x 7 = 31969: the multiplicand, the multiplier and each product
    // cell the pupil types into are in sight when the pupil is in them.
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("Emd4")), Qt::LeftButton);
    for (const QChar key : QStringLiteral("4567796913")) {
        QWidget *cell = QApplication::focusWidget();
        QVERIFY2(inSight(page, cell), qPrintable(cell->objectName()));
        QTest::keyClick(cell, key.toLatin1());
        if (cell->objectName() == QLatin1String("Emr1"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(window->exercise().solvedCount(), 1);
    // Every component of the page stands inside it, reached by scrolling.
    for (const QWidget *child : page->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(page) || child->objectName().isEmpty())
            continue;
        const QRect onPage(child->mapTo(page, QPoint(0, 0)), child->size());
        QVERIFY2(page->rect().contains(onPage), qPrintable(child->objectName() + " at " + describe(onPage)));
    }

    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    for (int step = 0; step < int(std::size(ui::ZoomSteps)); ++step) {
        QVERIFY2(fits(), qPrintable(QStringLiteral("%1 at %2%").arg(describe(window->frameGeometry()))
                                        .arg(window->zoom().zoom())));
        QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    }
    app::keepZoom(100);
}

// Zoomed step by step while the pupil is in a product cell: where the
// screen has no room for the zoomed sheet, the page moves into its scroll
// area under the pupil's hands. The pupil stays in the cell and goes on.
void TestZoom::zoomInWhileInAProductCell()
{
    start();
    m_pupil->play(QStringLiteral("@Emd4 4567 7 Tab 9"));
    QWidget *cell = m_pupil->widget(QStringLiteral("Ep2"));
    QCOMPARE(QApplication::focusWidget(), cell);
    MainWindow &window = *m_pupil->window;
    const QRect available = window.screen()->availableGeometry();
    while (window.zoom().zoom() < ui::LargestZoom) {
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), cell);
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(describe(window.frameGeometry()) + " on " + describe(available)));
    }
    // 31969: the rest of the product, each cell in sight as the pupil comes to it.
    QWidget *page = m_pupil->widget(QStringLiteral("WorkPage"));
    for (const QChar key : QStringLiteral("6913")) {
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        if (window.exercise().solvedCount() == 0)
            QVERIFY2(inSight(page, QApplication::focusWidget()), qPrintable(m_pupil->focused()));
    }
    QCOMPARE(window.exercise().solvedCount(), 1);
    QCOMPARE(m_pupil->errors, QStringList());
}

// Whatever the screen, the about page at actual size can be read down to
// its last box, scrolling where the window is too short for it.
void TestZoom::aboutPageReachedWhole()
{
    start();
    m_pupil->item(QStringLiteral("AboutItem"))->trigger();
    QWidget *about = m_pupil->widget(QStringLiteral("AboutPage"));
    if (auto *area = qobject_cast<QAbstractScrollArea *>(about->parentWidget()->parentWidget()))
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QWidget *last = m_pupil->widget(QStringLiteral("aboutFooterBox"));
    QVERIFY2(inSight(about, last), qPrintable(describe(QRect(last->mapTo(about->window(), QPoint(0, 0)), last->size()))));
}

void TestZoom::progressPageZooms_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("actual size") << 100;
    QTest::newRow("200%") << 200;
    QTest::newRow("300%") << 300;
}

// The Progress page grows with the zoom as the other pages do, zoomed
// before it is first shown or while it is shown.
void TestZoom::progressPageZooms()
{
    QFETCH(int, percent);
    start();
    m_pupil->play(QStringLiteral("@Emd1 3 3 Tab 9"));
    zoomTo(*m_pupil, percent);
    m_pupil->press(Qt::Key_P, Qt::ControlModifier);
    QWidget *page = m_pupil->widget(QStringLiteral("ProgressPage"));
    QCOMPARE(m_pupil->window->pageContainer()->currentPage(), page);
    const double base = QApplication::font().pointSizeF();
    const auto shownAt = [&](double scale) {
        for (const QWidget *part : page->findChildren<QWidget *>()) {
            if (part->isVisibleTo(page) && std::abs(part->font().pointSizeF() - base * scale) > 0.01)
                return part->metaObject()->className() + QStringLiteral(" at %1 pt").arg(part->font().pointSizeF());
        }
        return QString();
    };
    QCOMPARE(shownAt(percent / 100.0), QString());
    QTest::keyClick(m_pupil->window.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(shownAt(1.0), QString());
    QTest::keyClick(m_pupil->window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(shownAt(1.25), QString());
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
