#pragma once

#include <QWidget>

#include "estimate/diff_table.h"
#include "ui_mainUnit.h"

// The program's one window: four input fields, the results area and the button
// "Calculate My Rating". The controls are created from mainUnit.ui and are
// members of this class under the names they have there.
class TForm1 : public QWidget, private Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // One press of the button: one evaluation run against the controls.
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The window's faces in the palette's button colour and the king drawn
    // for the palette: at start, and again whenever the palette changes.
    void followPalette();
    void paintInButtonColour();
    void alignToEdges();

    velmora::DiffTable diffTable;
    bool centred = false;
    bool followingPalette = false;
};
