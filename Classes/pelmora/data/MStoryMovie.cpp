#include "Classes/pelmora/data/MStoryMovie.h"

const RecordSchema<MStoryMovie>& MStoryMovie::schema() {
    static const RecordSchema<MStoryMovie> s{
        column<&MStoryMovie::storyMovieId>("storyMovieId"),
        column<&MStoryMovie::movieFileName>("movieFileName"),
        column<&MStoryMovie::bgmId>("bgmId"),
        column<&MStoryMovie::splitNum>("splitNum"),
    };
    return s;
}
