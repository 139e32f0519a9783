#pragma once

// The tutor's six pictures: 0 the neutral picture of the tutor box, 1..5
// the decision grades serious, major, moderate, minor and allowable. Each is
// drawn from its top-left 155 x 28 pixels. Until real pictures are set or
// loaded, each is a placeholder of that size drawn here, so that a drawing
// never meets a missing picture.

#include <QImage>
#include <QString>

#include <array>

namespace tutor::qt {

class TutorPictures {
public:
    static constexpr int kCount = 6;
    static constexpr int kWidth = 155;
    static constexpr int kHeight = 28;

    TutorPictures();

    // Picture k (0..5); k out of range reads the neutral picture.
    const QImage& picture(int k) const;
    // A null image puts the placeholder back.
    void setPicture(int k, const QImage& image);

    // Reads "900.pict" .. "905.pict" from `folder` (any image format Qt
    // recognises by content). A file that is missing or unreadable keeps
    // the placeholder and gets one warning on stderr. Returns the number read.
    int loadFrom(const QString& folder);

    // The placeholder of picture k: a plate in the grade's colour with its name.
    static QImage placeholder(int k);

private:
    std::array<QImage, kCount> pictures_;
};

// The program's one set, shared by the tutor box and the warning dialog.
TutorPictures& tutorPictures();

}  // namespace tutor::qt
