<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Adjustments</name>
    <message>
        <source>Levels</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>Hue/Saturation</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Color Balance</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>HueSaturation</source>
        <translation>HueSaturation</translation>
    </message>
    <message>
        <source>BrightnessContrast</source>
        <translation>BrightnessContrast</translation>
    </message>
    <message>
        <source>Brigtness/Contrast</source>
        <translation>Brightness/Contrast</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Pass Through</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Color Burn</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Color Dodge</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Linear Dodge</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Soft Light</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Hard Light</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Divide</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source> Delete the group &apos;%1&apos; and its contents or delete only the group ?</source>
        <translation> Delete the group &apos;%1&apos; and its contents or delete only the group ?</translation>
    </message>
    <message>
        <source>Checkpoint %1</source>
        <translation>Checkpoint %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>Selection %1</source>
        <translation>Selection %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Work Space not defined</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>Work Space in transaction</translation>
    </message>
</context>
<context>
    <name>LayerEffects</name>
    <message>
        <source>Emboss</source>
        <translation>Emboss</translation>
    </message>
    <message>
        <source>Color Overlay</source>
        <translation>Color Overlay</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Drop Shadow</translation>
    </message>
    <message>
        <source>Inner Shadow</source>
        <translation>Inner Shadow</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satin</translation>
    </message>
    <message>
        <source>Outer Glow</source>
        <translation>Outer Glow</translation>
    </message>
    <message>
        <source>Inner Glow</source>
        <translation>Inner Glow</translation>
    </message>
    <message>
        <source>Color Stroke</source>
        <translation>Color Stroke</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Bevel</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Scarf</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Auto Save</translation>
    </message>
    <message>
        <source>Position State</source>
        <translation>Position State</translation>
    </message>
    <message>
        <source>Delete States</source>
        <translation>Delete States</translation>
    </message>
    <message>
        <source>End Group</source>
        <translation>End Group</translation>
    </message>
    <message>
        <source>Flip State</source>
        <translation>Flip State</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>New Layer</translation>
    </message>
    <message>
        <source>New Artistic</source>
        <translation>New Artistic</translation>
    </message>
    <message>
        <source>Group Layers</source>
        <translation>Group Layers</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>New Group</translation>
    </message>
    <message>
        <source>New Layer Mask</source>
        <translation>New Layer Mask</translation>
    </message>
    <message>
        <source>Apply Layer Mask</source>
        <translation>Apply Layer Mask</translation>
    </message>
    <message>
        <source>Remove Layers</source>
        <translation>Remove Layers</translation>
    </message>
    <message>
        <source>Remove Layer Mask</source>
        <translation>Remove Layer Mask</translation>
    </message>
    <message>
        <source>Remove Layer Effect</source>
        <translation>Remove Layer Effect</translation>
    </message>
    <message>
        <source>Remove Layer Effects</source>
        <translation>Remove Layer Effects</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>Ungroup Layers</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Remove Layer</translation>
    </message>
    <message>
        <source>Duplicate Layer Effect</source>
        <translation>Duplicate Layer Effect</translation>
    </message>
    <message>
        <source>Duplicate Layer Effects</source>
        <translation>Duplicate Layer Effects</translation>
    </message>
    <message>
        <source>Copy Layer Effect</source>
        <translation>Copy Layer Effect</translation>
    </message>
    <message>
        <source>Copy Layer Effects</source>
        <translation>Copy Layer Effects</translation>
    </message>
    <message>
        <source>Copy Layer Mask</source>
        <translation>Copy Layer Mask</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Duplicate Layer</translation>
    </message>
    <message>
        <source>Duplicate Layers</source>
        <translation>Duplicate Layers</translation>
    </message>
    <message>
        <source>Copy Layer</source>
        <translation>Copy Layer</translation>
    </message>
    <message>
        <source>Copy Layers</source>
        <translation>Copy Layers</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Bring To Front</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Send Backward</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Send To Back</translation>
    </message>
    <message>
        <source>Show Layers</source>
        <translation>Show Layers</translation>
    </message>
    <message>
        <source>Hide Layers</source>
        <translation>Hide Layers</translation>
    </message>
    <message>
        <source>Show Layer</source>
        <translation>Show Layer</translation>
    </message>
    <message>
        <source>Hide Layer</source>
        <translation>Hide Layer</translation>
    </message>
    <message>
        <source>Disable All Effects</source>
        <translation>Disable All Effects</translation>
    </message>
    <message>
        <source>Enable All Effects</source>
        <translation>Enable All Effects</translation>
    </message>
    <message>
        <source>Disable Effect</source>
        <translation>Disable Effect</translation>
    </message>
    <message>
        <source>Enable Effect</source>
        <translation>Enable Effect</translation>
    </message>
    <message>
        <source>Layer Link Mask</source>
        <translation>Layer Link Mask</translation>
    </message>
    <message>
        <source>Layer Unlink Mask</source>
        <translation>Layer Unlink Mask</translation>
    </message>
    <message>
        <source>Disable Layer Mask</source>
        <translation>Disable Layer Mask</translation>
    </message>
    <message>
        <source>Enable Layer Mask</source>
        <translation>Enable Layer Mask</translation>
    </message>
    <message>
        <source>Lock State Changed</source>
        <translation>Lock State Changed</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Lock Selection</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>Unlock Selection</translation>
    </message>
    <message>
        <source>Include Alpha to Selection</source>
        <translation>Include Alpha to Selection</translation>
    </message>
    <message>
        <source>Exclude Alpha from Selection</source>
        <translation>Exclude Alpha from Selection</translation>
    </message>
    <message>
        <source>Intersect Alpha with Selection</source>
        <translation>Intersect Alpha with Selection</translation>
    </message>
    <message>
        <source>Include Mask to Selection</source>
        <translation>Include Mask to Selection</translation>
    </message>
    <message>
        <source>Exclude Mask from Selection</source>
        <translation>Exclude Mask from Selection</translation>
    </message>
    <message>
        <source>Intersect Mask with Selection</source>
        <translation>Intersect Mask with Selection</translation>
    </message>
    <message>
        <source>Rasterize Layer</source>
        <translation>Rasterize Layer</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Merge All</translation>
    </message>
    <message>
        <source>Merge Visible</source>
        <translation>Merge Visible</translation>
    </message>
    <message>
        <source>Merge Group</source>
        <translation>Merge Group</translation>
    </message>
    <message>
        <source>Merge Layers</source>
        <translation>Merge Layers</translation>
    </message>
    <message>
        <source>Copy Selection</source>
        <translation>Copy Selection</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Reselect</source>
        <translation>Reselect</translation>
    </message>
    <message>
        <source>Inverse select</source>
        <translation>Inverse select</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Delete Selection</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clear Channels</source>
        <translation>Clear Channels</translation>
    </message>
    <message>
        <source>New Layer By Cut</source>
        <translation>New Layer By Cut</translation>
    </message>
    <message>
        <source>New Layer By Copy</source>
        <translation>New Layer By Copy</translation>
    </message>
    <message>
        <source>Clear Guidelines</source>
        <translation>Clear Guidelines</translation>
    </message>
</context>
</TS>
