// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise.h"
#include "form.h"

#include <QTimer>

#include <array>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;

namespace ui {
class Memo;
class Shape;
class Zoom;
}

// The main window: the pupil's events go to the exercise, and the window
// shows the sheet as the exercise then stands. Nothing the pupil sees is
// decided here.
class MainWindow : public ui::Form
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    const engine::Exercise &exercise() const { return m_exercise; }
    QLineEdit *cell(engine::Cell cell) const;
    const ui::Zoom &zoom() const { return *m_zoom; }

private:
    void bindComponents();
    void run(int command);

    // The pupil's events on the work sheet
    void onMultiplicandEdited(int position);
    void onUnitsLeft();
    void onMultiplierEntered();
    void onMultiplierEdited();
    void onMultiplierLeft();
    void onProductEntered(int position);
    void onProductEdited(int position);
    void onProductLeft(int position);

    // Shows the sheet, then what the step led to: a box, the praise, a
    // move of the focus.
    void follow(const engine::Outcome &outcome);
    void praise();
    void render();
    void renderPanels();
    void fitGuide();
    void zoomTo(int percent);
    void keepZoom();

    engine::Exercise m_exercise;
    ui::Zoom *m_zoom = nullptr;
    // The zoom in the user's settings, and the wait before a new one is kept.
    int m_keptZoom;
    QTimer m_keepZoom;

    std::array<QLineEdit *, engine::MultiplicandCells> m_multiplicand{};
    QLineEdit *m_multiplier = nullptr;
    std::array<QLineEdit *, engine::ProductCells> m_product{};
    std::array<QLabel *, engine::TensLabels> m_tens{};
    QLabel *m_answer = nullptr;
    ui::Shape *m_ring = nullptr;
    ui::Memo *m_guide = nullptr;
    ui::Memo *m_rule = nullptr;
    QAction *m_showAnswer = nullptr;
    QAction *m_guideMe = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    // The pupil has moved the divider since the panels were last laid out.
    bool m_dividerMoved = false;

    // What the panels show, so that they are written only when it changes.
    struct PanelTexts
    {
        bool written = false;
        std::optional<int> rule;
        std::optional<engine::GuideStep> guide;
        engine::Panels layout = engine::Panels::AsDesigned;
        friend bool operator==(const PanelTexts &, const PanelTexts &) = default;
    };
    PanelTexts m_panelTexts;
};
