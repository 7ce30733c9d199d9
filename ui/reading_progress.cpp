#include "reading_progress.h"

#include <QLocale>

#include <QProgressDialog>
#include <algorithm>

#include "application_title.h"
#include "games_file_reading.h"
#include "translations.h"

namespace velmora {

namespace {

// How long a reading goes on before its progress is shown, and how often the
// shown progress is brought up to date.
constexpr int showAfterMilliseconds = 1000;
constexpr int updateMilliseconds = 100;

// The bar's steps: the dialog counts in int, files may be larger.
constexpr int barSteps = 1000;

} // namespace

ReadingProgress::ReadingProgress(QWidget& owner, const QString& fileName,
                                 const GamesFileReading& reading)
    : owner_(owner), fileName_(fileName), reading_(reading) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ReadingProgress::showDialog);
    timer_.start(showAfterMilliseconds);
}

ReadingProgress::~ReadingProgress() = default;

void ReadingProgress::showDialog() {
    dialog_ = std::make_unique<QProgressDialog>(&owner_);
    dialog_->setWindowTitle(applicationTitle());
    // Opened, updated and closed here, never by the dialog's own timing.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    connect(dialog_.get(), &QProgressDialog::canceled, this, &ReadingProgress::cancelled);
    update();
    dialog_->show();

    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, &ReadingProgress::update);
    disconnect(&timer_, &QTimer::timeout, this, &ReadingProgress::showDialog);
    timer_.start(updateMilliseconds);
}

void ReadingProgress::update() {
    const QLocale locale;
    const qint64 read = reading_.bytesRead();
    const qint64 size = reading_.fileSize();
    if (size > 0) {
        dialog_->setRange(0, barSteps);
        dialog_->setValue(int(double(std::min(read, size)) / double(size) * barSteps));
        dialog_->setLabelText(tr("Reading %1\n%2 of %3")
                                  .arg(isolated(fileName_), locale.formattedDataSize(read),
                                       locale.formattedDataSize(size)));
    } else {
        // A pipe's size is not known: the bar shows that the reading goes on.
        dialog_->setRange(0, 0);
        dialog_->setLabelText(
            tr("Reading %1\n%2 read").arg(isolated(fileName_), locale.formattedDataSize(read)));
    }
}

} // namespace velmora
