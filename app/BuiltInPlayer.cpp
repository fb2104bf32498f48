/*
 * Supplies the --autoplay player by handing out the course player.
 */
#include "app/Autoplayer.h"
#include "app/autoplay/CoursePlayer.h"

namespace app {

std::unique_ptr<Autoplayer> CreateBuiltInPlayer() { return autoplay::CreateCoursePlayer(); }

}  // namespace app
