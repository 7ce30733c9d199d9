#include "sunken_memo.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace velmora {

SunkenMemo::SunkenMemo(QWidget* parent) : QPlainTextEdit(parent) {
    // The panel drawn below fills the background, as a line edit's panel does;
    // an opaque text area would paint over the inner part of the frame.
    viewport()->setAutoFillBackground(false);
}

bool SunkenMemo::event(QEvent* event) {
    // The memo's own paint event draws only its frame and background; the text is
    // painted on the viewport. The panel is the one a line edit draws.
    if (event->type() != QEvent::Paint)
        return QPlainTextEdit::event(event);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    panel.features = QStyleOptionFrame::None;
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    return true;
}

} // namespace velmora
