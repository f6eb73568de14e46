#pragma once

namespace fb { class Attachment; }

namespace dbscript {

/// Adds to a database holding db/demo.sql what plain SQL cannot say well:
/// the users with their passwords in the stored form, this computer's
/// workstation row, product photos drawn here as PNG and JPEG bytes and the
/// shop's logo.
void loadDemoData(fb::Attachment &attachment);

} // namespace dbscript
