/*
 * Gives the older news pages' JSON member names and display limit as compile-time constants, so
 * that lookups and error messages share one spelling.
 */
#pragma once
// The member names of an older news page's body and of its content items, and how many pages
// show at most.
namespace airport {

struct WordOfDayConstants {
    static constexpr const char* PriorityFieldName = "priority";
    static constexpr const char* PersistentFieldName = "persistent";
    static constexpr const char* DurationFieldName = "duration";
    static constexpr const char* ExpirationDateFieldName = "expiration_date";
    // Both bounds are kept as text and parsed when the page is tested, so a value such as "abc"
    // passes the reading and fails there.
    static constexpr const char* MinVersionFieldName = "min_version";
    static constexpr const char* MaxVersionFieldName = "max_version";
    static constexpr const char* TitleFieldName = "title";
    static constexpr const char* ImagePathFieldName = "image_path";
    // This name and the next do double duty: each finds an array in the body and is stored as the
    // Key of the items read from it.
    static constexpr const char* TextBoxFieldName = "text_box";
    static constexpr const char* ButtonFieldName = "button";
    static constexpr const char* IncludedSegmentsFieldName = "included_segments";
    static constexpr const char* ExcludedSegmentsFieldName = "excluded_segments";

    // Content items.
    static constexpr const char* TextFieldName = "text";
    // Item members are copied into Fields under whatever names the body uses, so an unknown name
    // is not refused at reading.
    static constexpr const char* TextColorFieldName = "text_color";
    static constexpr const char* SpriteFieldName = "sprite_name";
    static constexpr const char* ImageColorFieldName = "sprite_color";
    static constexpr const char* HorizontalAnchorFieldName = "horizontal_anchor";
    static constexpr const char* VerticalAnchorFieldName = "vertical_anchor";
    static constexpr const char* WidthFieldName = "width";
    static constexpr const char* HeightFieldName = "height";
    static constexpr const char* WebLinkFieldName = "web_link";
    static constexpr const char* DeepLinkFieldName = "deep_link";
    static constexpr const char* PositionLeftName = "left";
    static constexpr const char* PositionMiddleName = "middle";
    static constexpr const char* PositionRightName = "right";
    static constexpr const char* PositionBottomName = "bottom";
    static constexpr const char* PositionTopName = "top";

    // The cut comes after the ordering: with seven accepted pages, the last two in display order
    // are dropped.
    static constexpr int MaxDisplayed = 5;
};

}  // namespace airport
