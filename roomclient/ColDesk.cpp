/*
 * Draws an entry desk's picture, framed unless its look is Normal.
 */
#include "roomclient/ColDesk.h"

void CColDesk::DrawLook(QPainter& painter, Look look) const
{
    DrawPicture(painter);
    if (look != Look::Normal)
        DrawFrame(painter, PictureRect(), look == Look::Pressed);
}
