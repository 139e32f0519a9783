/*
 * Lets the user choose the table's background colour and picture. Swatch paints backgroundColour()
 * and Preview paints the host's picture in memory, so picking a colour or a picture only updates
 * those and repaints. Apply pushes colour and picture to the table and saves a non-null picture as
 * CurrentBack. Done stores whether the picture is shown and writes the preferences. chooseColour
 * and choosePictureFile are replaceable members, so the actions run without real system dialogs.
 */
#include "storage/qt/dialog_select_back.h"

#include "platform/services.h"
#include "storage/program_files.h"
#include "storage/qt/background_picture.h"
#include "storage/qt/dialog_look.h"
#include "storage/qt/table_host.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace storage::qt {

namespace {

QColor toQColor(rules::Rgb c) { return QColor(c.r, c.g, c.b); }

rules::Rgb toRgb(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

// The colour chosen, which Apply and Done will use.
class Swatch final : public QWidget {
public:
    Swatch(std::function<void()> clicked, QWidget* parent) : QWidget(parent), clicked_(std::move(clicked)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The colour is read on every paint, so after a change update() is all the swatch needs.
        painter.fillRect(rect(), toQColor(backgroundColour()));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            clicked_();
    }

private:
    std::function<void()> clicked_;
};

// The picture in memory, squeezed or stretched to the whole preview.
class Preview final : public QWidget {
public:
    Preview(TableHost& host, QWidget* parent) : QWidget(parent), host_(host) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage& picture = host_.backPicture();
        if (picture.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(rect(), picture, picture.rect());
    }

private:
    TableHost& host_;
};

Dialog_SelectBack* Dialog_SelectBack::open(ProgramFiles& files, TableHost& host)
{
    if (!instance_) {
        instance_ = new Dialog_SelectBack(files, host);
        instance_->Event_Open();
    }
    bringToFront(instance_);
    return instance_;
}

Dialog_SelectBack::Dialog_SelectBack(ProgramFiles& files, TableHost& host)
    : QDialog(host.parentWindow()), files_(files), host_(host)
{
    setUpDialog(this, "Select Background", 390, 240);
    setAttribute(Qt::WA_DeleteOnClose);

    placeLabel(this, "StaticText1", 10, 15, 200, 16, QStringLiteral("Click to set background color:"));
    // place() passes the lambda as the first constructor argument, ahead of the parent.
    swatch_ = place<Swatch>(this, "Canvas1", 215, 13, 60, 20, [this] { Canvas1_MouseDown(); });
    usePicture_ = place<QCheckBox>(this, "CheckBox1", 10, 40, 180, 20, QStringLiteral("Use Picture"));
    preview_ = place<Preview>(this, "Canvas2", 215, 40, 160, 120, host_);
    auto* select = place<QPushButton>(this, "PushButton3", 75, 72, 130, 20, QStringLiteral("Select Picture..."));
    auto* factory = place<QPushButton>(this, "PushButton5", 75, 104, 130, 20, QStringLiteral("Factory Setting"));
    auto* apply = place<QPushButton>(this, "PushButton4", 202, 200, 80, 20, QStringLiteral("Apply"));
    auto* done = place<QPushButton>(this, "PushButton1", 295, 200, 80, 20, QStringLiteral("Done"));
    done->setDefault(true);
    connect(select, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    connect(factory, &QPushButton::clicked, this, [this] { PushButton5_Action(); });
    connect(apply, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
    connect(done, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    // These are the default choosers; they are set last and may be replaced after construction.
    chooseColour = [this](const QColor& start) -> std::optional<QColor> {
        const QColor picked = QColorDialog::getColor(start, this, QStringLiteral("Select a background color:"));
        // An invalid colour means the picker was cancelled, and then nothing changes.
        if (!picked.isValid())
            return std::nullopt;
        return picked;
    };
    choosePictureFile = [this] {
        return QFileDialog::getOpenFileName(
            this, QString(), QString(), QStringLiteral("Image Files (*.pict *.pic *.jpg *.jpeg *.gif *.png *.bmp)"));
    };
}

void Dialog_SelectBack::Event_Open() { usePicture_->setChecked(backPictureShown()); }

void Dialog_SelectBack::Canvas1_MouseDown()
{
    // The picker starts from the colour chosen, which the swatch shows.
    if (const std::optional<QColor> picked = chooseColour(toQColor(backgroundColour()))) {
        setBackgroundColour(toRgb(*picked));
        swatch_->update();
    }
}

void Dialog_SelectBack::PushButton3_Action()
{
    const QString chosen = choosePictureFile();
    // An empty path means the chooser was cancelled.
    if (chosen.isEmpty())
        return;
    const PictureRead read = readPicture(chosen.toStdString());
    // A missing file leaves the problem empty, so a general message stands in for it.
    if (read.picture.isNull()) {
        // A picture that cannot be used changes nothing.
        platform::messageBox().show(
            (read.problem.isEmpty() ? QStringLiteral("Cannot read this file as a picture.") : read.problem)
                .toStdString());
        return;
    }
    // Only the picture in memory changes; the table shows it after Apply or Done, and only with
    // Use Picture checked.
    host_.backPicture() = read.picture;
    preview_->update();
}

void Dialog_SelectBack::PushButton5_Action()
{
    // The factory colour is 0x33 in each channel. An unreadable DefaultBack leaves a null picture
    // with no message, and the checkbox is not touched.
    setBackgroundColour({0x33, 0x33, 0x33});
    host_.backPicture() = readPicture(platform::dataFolder().readOnlyFile(kDefaultBackFile)).picture;
    swatch_->update();
    preview_->update();
}

void Dialog_SelectBack::PushButton4_Action()
{
    const QImage& picture = host_.backPicture();
    if (usePicture_->isChecked()) {
        setBackPictureShown(true);
        host_.setBackColor(toQColor(backgroundColour()));
        host_.setBackdrop(picture);
        // With no picture the backdrop goes, and the saved one stays.
        if (!picture.isNull() && !writeCurrentBack(picture, platform::dataFolder().writableFile(kCurrentBackFile))) {
            // Being static, the flag lets a failed save be reported once per run, however often
            // Apply fails.
            static bool told = false;
            if (!told) {
                told = true;
                platform::messageBox().show(storage::kWriteFailedMessage);
            }
        }
    } else {
        setBackPictureShown(false);
        host_.setBackdrop(QImage());
        host_.setBackColor(toQColor(backgroundColour()));
    }
}

void Dialog_SelectBack::PushButton1_Action()
{
    // Done writes no CurrentBack; only Apply saves the picture. With Use Picture checked it shows
    // the picture in memory, then stores the settings.
    if (usePicture_->isChecked()) {
        setBackPictureShown(true);
        host_.setBackdrop(host_.backPicture());
    } else {
        setBackPictureShown(false);
    }
    files_.Write_Preferences();
    close();
}

void Dialog_SelectBack::_File_Close_Action() { close(); }

void Dialog_SelectBack::reject() { close(); }

void Dialog_SelectBack::closeEvent(QCloseEvent* event)
{
    // Not QDialog::closeEvent, which would reject() instead of closing.
    event->accept();
    instance_ = nullptr;
}

}  // namespace storage::qt
