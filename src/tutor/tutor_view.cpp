/*
 * Supplies the default tutor box: one shared surface whose drawing does nothing.
 */
#include "tutor/tutor_view.h"

namespace tutor {

TutorBoxSurface& TutorView::tutorBox()
{
    static TutorBoxSurface nothing;
    return nothing;
}

}  // namespace tutor
