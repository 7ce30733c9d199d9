#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

// What the tests look at in a message box, recorded while it was open.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool okIsDefaultAndEscape = false;
    bool centredOnScreen = false;
    // The window the platform opens the box over (Wayland places it there).
    const QWindow* transientParent = nullptr;
    bool closedByKey = true;
};

// Waits, from inside the nested event loop of a modal message box, for that box to
// appear; records it and closes it with the given key, sent as a user would. A box
// the key leaves open is closed anyway, so that a failing test does not hang.
class ModalBoxCloser : public QObject {
public:
    explicit ModalBoxCloser(Qt::Key closingKey = Qt::Key_Escape) : closingKey_(closingKey) {
        connect(&timer_, &QTimer::timeout, this, &ModalBoxCloser::closeOpenBox);
        timer_.start(0);
    }

    const SeenBox& box() const { return box_; }

private:
    void closeOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        if (box_.seen) {
            box_.closedByKey = false;
            timer_.stop();
            box->done(0);
            return;
        }
        box_.seen = true;
        box_.title = box->windowTitle();
        box_.text = box->text();
        box_.icon = box->icon();
        box_.buttonCount = int(box->buttons().size());
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        box_.okIsDefaultAndEscape = ok != nullptr && box->defaultButton() == ok &&
                                    box->escapeButton() == ok && ok->text().contains(u"OK");
        const QPoint screenCentre = box->screen()->availableGeometry().center();
        box_.centredOnScreen =
            (box->frameGeometry().center() - screenCentre).manhattanLength() <= 2;
        box_.transientParent =
            box->windowHandle() != nullptr ? box->windowHandle()->transientParent() : nullptr;
        QTest::keyClick(box, closingKey_);
    }

    Qt::Key closingKey_;
    QTimer timer_;
    SeenBox box_;
};
