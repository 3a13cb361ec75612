<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Redraws a photograph in glowing lines.</source>
        <translation>Redraws a photograph in glowing lines.</translation>
    </message>
</context>
<context>
    <name>BatchDialogClass</name>
    <message>
        <source>Batch Processing</source>
        <translation>Batch Processing</translation>
    </message>
    <message>
        <source>Source &amp;folders</source>
        <translation>Source &amp;folders</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Target folder</source>
        <translation>&amp;Target folder</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>Your originals are never overwritten.</source>
        <translation>Your originals are never overwritten.</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Preset</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>&amp;New Batch</source>
        <translation>&amp;New Batch</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Written</translation>
    </message>
    <message>
        <source>Read only in part</source>
        <translation>Read only in part</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>&amp;Open Target Folder</source>
        <translation>&amp;Open Target Folder</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Crop&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Drag the frame to move it, outside it to rotate. &lt;b&gt;Shift&lt;/b&gt; keeps its shape, &lt;b&gt;Alt&lt;/b&gt; its center; &lt;b&gt;Ctrl&lt;/b&gt; draws a new one.</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>NIRAX web-site</source>
        <translation>NIRAX web-site</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferences...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Clear Recent</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>%1 home page...</translation>
    </message>
    <message>
        <source>Batch processing...</source>
        <translation>Batch processing...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translation>%1 &amp;help...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translation>About %1...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Quit %1</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Load preset...</source>
        <translation>Load preset...</translation>
    </message>
    <message>
        <source>Save preset...</source>
        <translation>Save preset...</translation>
    </message>
</context>
<context>
    <name>Nirax::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Built with Qt %1</translation>
    </message>
</context>
<context>
    <name>Nirax::BatchDialog</name>
    <message>
        <source>The batch has been stopped</source>
        <translation>The batch has been stopped</translation>
    </message>
    <message>
        <source>The batch has been canceled</source>
        <translation>The batch has been canceled</translation>
    </message>
    <message>
        <source>The batch is finished</source>
        <translation>The batch is finished</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n picture(s) saved in &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 of %n picture saved in &quot;%2&quot;.</numerusform>
            <numerusform>%1 of %n pictures saved in &quot;%2&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Current settings</source>
        <translation>Current settings</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Add a Source Folder</source>
        <translation>Add a Source Folder</translation>
    </message>
    <message>
        <source>Choose the Target Folder</source>
        <translation>Choose the Target Folder</translation>
    </message>
    <message>
        <source>There are no pictures in the source folders.</source>
        <translation>There are no pictures in the source folders.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the target folder would be replaced.</source>
        <translation>
            <numerusform>%n file in the target folder would be replaced.</numerusform>
            <numerusform>%n files in the target folder would be replaced.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Picture %1 of %2</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Time taken: %1</translation>
    </message>
    <message>
        <source>The target folder cannot be made, as &quot;%1&quot; is not a folder.</source>
        <translation>The target folder cannot be made, as &quot;%1&quot; is not a folder.</translation>
    </message>
    <message>
        <source>The target folder &quot;%1&quot; is write-protected.</source>
        <translation>The target folder &quot;%1&quot; is write-protected.</translation>
    </message>
    <message>
        <source>The target folder cannot be made in &quot;%1&quot;, which is write-protected.</source>
        <translation>The target folder cannot be made in &quot;%1&quot;, which is write-protected.</translation>
    </message>
</context>
<context>
    <name>Nirax::Decorator</name>
    <message>
        <source>Error opening texture library</source>
        <translation>Error opening texture library</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Processing Error</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Choose another texture or picture for it, or switch it off.</source>
        <translation>The decoration cannot be applied. Choose another texture or picture for it, or switch it off.</translation>
    </message>
</context>
<context>
    <name>Nirax::FileCommands</name>
    <message>
        <source>Save Error</source>
        <translation>Save Error</translation>
    </message>
    <message>
        <source>The result for &quot;%1&quot; has not been saved. Save it now?</source>
        <translation>The result for &quot;%1&quot; has not been saved. Save it now?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>Interrupt image processing?</translation>
    </message>
    <message>
        <source>Load Warning</source>
        <translation>Load Warning</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was opened.</source>
        <translation>&quot;%1&quot; was opened.</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetFile</name>
    <message>
        <source>A value has no valid key.</source>
        <translation>A value has no valid key.</translation>
    </message>
    <message>
        <source>This is not a preset file.</source>
        <translation>This is not a preset file.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>The file holds no presets.</translation>
    </message>
    <message>
        <source>The file holds more than %1 presets.</source>
        <translation>The file holds more than %1 presets.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>A text in a preset holds a broken character.</source>
        <translation>A text in a preset holds a broken character.</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>A preset needs a name.</translation>
    </message>
    <message>
        <source>The name of a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>The name of a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</translation>
    </message>
    <message>
        <source>A text in a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>A text in a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetPanel</name>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Presets (*.%1)</source>
        <translation>Presets (*.%1)</translation>
    </message>
    <message>
        <source>%1 (edited)</source>
        <translation>%1 (edited)</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>My Preset</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Save Preset</translation>
    </message>
    <message>
        <source>Save the current settings as:</source>
        <translation>Save the current settings as:</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; exists already. Replace it?</source>
        <translation>The preset &quot;%1&quot; exists already. Replace it?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Delete the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete all your own presets, and keep only the built-in ones?</source>
        <translation>Delete all your own presets, and keep only the built-in ones?</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Import Presets</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>Export Presets</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported.
%2</source>
        <translation>&quot;%1&quot; cannot be imported.
%2</translation>
    </message>
    <message>
        <source>You have all the presets of &quot;%1&quot; already.</source>
        <translation>You have all the presets of &quot;%1&quot; already.</translation>
    </message>
    <message>
        <source>The presets cannot be exported to &quot;%1&quot;.
%2</source>
        <translation>The presets cannot be exported to &quot;%1&quot;.
%2</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetStore</name>
    <message>
        <source>&quot;%1&quot; is a built-in preset. Please choose another name.</source>
        <translation>&quot;%1&quot; is a built-in preset. Please choose another name.</translation>
    </message>
</context>
<context>
    <name>Nirax::Retoucher</name>
    <message>
        <source>Change the result by brushes will be lost, continue?</source>
        <translation>The changes made with the brushes will be lost. Continue?</translation>
    </message>
    <message>
        <source>Yes runs the effect again with the new settings. Save as Shown saves the picture on screen, with its brush work and the settings of its last run, without the newer changes.</source>
        <translation>Yes runs the effect again with the new settings. Save as Shown saves the picture on screen, with its brush work and the settings of its last run, without the newer changes.</translation>
    </message>
    <message>
        <source>Save as Shown</source>
        <translation>Save as Shown</translation>
    </message>
</context>
<context>
    <name>Nirax::Workbench</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>&quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Load Error</translation>
    </message>
    <message>
        <source>The picture is too small. The effect needs at least %1 pixels on each side.</source>
        <translation>The picture is too small. The effect needs at least %1 pixels on each side.</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Processing Error</translation>
    </message>
    <message>
        <source>There is not enough memory to process the picture. A lower processing size limit in the options may help.</source>
        <translation>There is not enough memory to process the picture. A lower processing size limit in the preferences may help.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved.</source>
        <translation>&quot;%1&quot; cannot be saved.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Save Error</translation>
    </message>
</context>
<context>
    <name>OptionsUI</name>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Interface Scale</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Interface Theme</translation>
    </message>
    <message>
        <source>Preview window size (pixels)</source>
        <translation>Preview window size (pixels)</translation>
    </message>
    <message>
        <source>Processing size limit (megapixels)</source>
        <translation>Processing size limit (megapixels)</translation>
    </message>
    <message>
        <source>Initial Scale</source>
        <translation>Initial Scale</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Fit to view</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Hints Panel</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Under Settings Panel</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Under Image Window</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Use OS File Dialog</source>
        <translation>Use the System&apos;s File Dialog</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Lock the Control Panel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>%1 pixels</source>
        <translation>%1 pixels</translation>
    </message>
    <message>
        <source>%1 pixels, processed at %2</source>
        <translation>%1 pixels, processed at %2</translation>
    </message>
    <message>
        <source>HINT_Empty</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Welcome&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Open a picture to begin. Point at any control to learn here what it does.</translation>
    </message>
    <message>
        <source>HINT_Result</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Result&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Compare it with &lt;b&gt;Before&lt;/b&gt;, and press &lt;b&gt;Save&lt;/b&gt; to keep it. Changing a setting brings the preview back.</translation>
    </message>
    <message>
        <source>HINT_Previewing</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Preview&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The frame shows the effect as you change the settings. Drag it to look elsewhere, and press &lt;b&gt;Run&lt;/b&gt; to process the whole picture.</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Side by Side&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Before on the left, After on the right, in step. Drag or zoom either half to look closer, and press &lt;b&gt;Save&lt;/b&gt; to keep the result.</translation>
    </message>
    <message>
        <source>Saved as shown, with the settings of its last run: %1</source>
        <translation>Saved as shown, with the settings of its last run: %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>PDF saved: %1</source>
        <translation>PDF saved: %1</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>HINT_Open</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Open&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Opens a picture. You can also drop a file on the window.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>HINT_Save</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Save&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Saves the result at the full size of the opened file. The effect is run first if the settings have changed.</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Print Image</translation>
    </message>
    <message>
        <source>HINT_Print</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Print&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Prints the result, on one page or as a poster.</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Batch Processing</translation>
    </message>
    <message>
        <source>HINT_Batch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Batch Processing&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applies a preset to whole folders of pictures.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>HINT_Undo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Undo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Takes back the last brush stroke.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>HINT_Redo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Redo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Brings back the brush stroke that was taken back.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>HINT_Run</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Run&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applies the effect to the whole picture and shows the result on the &lt;b&gt;After&lt;/b&gt; tab.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>HINT_Options</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Preferences&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Changes the language, the theme, the size of the preview and more.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>HINT_Help</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Help&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Opens a short guide in your browser.</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>HINT_Link</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Home Page&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Opens the web page of the program in your browser.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>HINT_About</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;About&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Shows the version of the program.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>HINT_PreviewTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Preview&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Shows the effect inside a frame. Drag the frame, or double-click where it should go. Hold the mouse button in it to see the original.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>HINT_HandTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Hand&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Drag to scroll the picture. Holding the &lt;b&gt;Space&lt;/b&gt; bar does the same with any tool.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>HINT_ZoomTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click to zoom in; hold &lt;b&gt;Alt&lt;/b&gt; to zoom out. The keys &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; work with any tool.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Crop&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cuts the picture to a frame that you can move, resize and rotate. A later crop can bring back what was cut off.</translation>
    </message>
    <message>
        <source>History Brush</source>
        <translation>History Brush</translation>
    </message>
    <message>
        <source>HINT_HistoryTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;History Brush&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Paints back the result as it was before the other brushes, or the original picture. &lt;b&gt;Right-click&lt;/b&gt; the picture for its settings; &lt;b&gt;[&lt;/b&gt; and &lt;b&gt;]&lt;/b&gt; change its size.</translation>
    </message>
    <message>
        <source>Smudge</source>
        <translation>Smudge</translation>
    </message>
    <message>
        <source>HINT_SmudgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Smudge&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Drags the colors along, like a finger through wet paint. &lt;b&gt;Right-click&lt;/b&gt; the picture for its settings; &lt;b&gt;[&lt;/b&gt; and &lt;b&gt;]&lt;/b&gt; change its size.</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>HINT_DodgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lighten&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Makes the result lighter where you paint. &lt;b&gt;Right-click&lt;/b&gt; the picture for its settings; &lt;b&gt;[&lt;/b&gt; and &lt;b&gt;]&lt;/b&gt; change its size.</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>HINT_BurnTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Darken&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Makes the result darker where you paint. &lt;b&gt;Right-click&lt;/b&gt; the picture for its settings; &lt;b&gt;[&lt;/b&gt; and &lt;b&gt;]&lt;/b&gt; change its size.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>HINT_Before</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Before&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The original picture, with the preview of the current settings.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>After</translation>
    </message>
    <message>
        <source>HINT_After</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;After&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The result of the last run.</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Side by Side</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Side by Side&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Before and After next to each other. Both halves move and zoom together.</translation>
    </message>
    <message>
        <source>Fold or unfold the control panel</source>
        <translation>Fold or unfold the control panel</translation>
    </message>
    <message>
        <source>Redraw a photo in glowing lines</source>
        <translation>Redraw a photo in glowing lines</translation>
    </message>
    <message>
        <source>Drop a picture on this window, or choose one.</source>
        <translation>Drop a picture on this window, or choose one.</translation>
    </message>
    <message>
        <source>Open a Picture...</source>
        <translation>Open a Picture...</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
    <message>
        <source>HINT_Express</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Express&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Shows only the presets and the five main controls. Switch it off to reach every setting.</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Decoration</translation>
    </message>
</context>
<context>
    <name>PresetPanelClass</name>
    <message>
        <source>HINT_Presets</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Presets&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click a thumbnail to use its settings. Each shows the open picture as that preset draws it.</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <source>HINT_PresetSave</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Save Preset&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Keeps the current settings under a name of your choice.</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>HINT_PresetDelete</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Delete Preset&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Removes the chosen preset. The built-in ones cannot be deleted.</translation>
    </message>
    <message>
        <source>Reset the list</source>
        <translation>Reset the list</translation>
    </message>
    <message>
        <source>HINT_PresetReset</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Reset the List&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Removes all your own presets and leaves the built-in ones.</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>HINT_PresetImport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Import Presets&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Adds the presets of a file to the list. None of yours is replaced.</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Export presets</translation>
    </message>
    <message>
        <source>HINT_PresetExport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Export Presets&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Writes your own presets into a file, to keep them safe or to pass them on.</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Soft Glow</source>
        <translation>Soft Glow</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Silk</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Frost</translation>
    </message>
    <message>
        <source>Silver Wire</source>
        <translation>Silver Wire</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Ink</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Etching</source>
        <translation>Etching</translation>
    </message>
</context>
<context>
    <name>TVirnActionSet</name>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
</context>
<context>
    <name>VirnUIClass</name>
    <message>
        <source>VirnUI</source>
        <translation>VirnUI</translation>
    </message>
    <message>
        <source>Effect</source>
        <comment>tab name</comment>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>HINT_fractAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Detail&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; The parameter defines the amount of lines which create a drawing.</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <translation>Glow Intensity</translation>
    </message>
    <message>
        <source>HINT_fractSigma</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Glow Intensity&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter lets you adjust the strength and brightness of the glow effect.</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <translation>Image Blur</translation>
    </message>
    <message>
        <source>HINT_fractRadius</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Image Blur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter modifies the degree of smoothing of the image. It simplifies the image and reduces the influence of the edges and contours of the original picture on the result.</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>HINT_fractLevel</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Darken&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter adds darker shades to the image and fills the areas with black.</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <translation>Sharpen Detail</translation>
    </message>
    <message>
        <source>HINT_fractFineDetail</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sharpen Detail&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter strengthens the sharpness of the lines.</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <translation>Inversion</translation>
    </message>
    <message>
        <source>HINT_fractInvert</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Inversion&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; If this check-box is enabled in any group of the parameters, the image appears more blurry, and the &lt;b&gt;Darken&lt;/b&gt; option works as lightening. With a double inversion, when both check-boxes are activated, light glow lines turn into dark contours.</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Boost</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <comment>Additional</comment>
        <translation>Extra Detail</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <comment>Additional</comment>
        <translation>Extra Glow Intensity</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <comment>Additional</comment>
        <translation>Extra Image Blur</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <comment>Additional</comment>
        <translation>Extra Darken</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <comment>Additional</comment>
        <translation>Extra Sharpen Detail</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <comment>Additional</comment>
        <translation>Extra Inversion</translation>
    </message>
    <message>
        <source>Correction</source>
        <comment>tab name</comment>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>HINT_fractBrightness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brightness&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter defines how the image is illuminated. At higher values the image is brighter while at lower values it is darker.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>HINT_fractContrast</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Contrast&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter increases (at values greater than 0) or decreases (at values less than 0) the difference between light and dark areas of the image.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>HINT_fractSaturation</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Saturation&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes the intensity of color from a neutral gray to the brightest color.</translation>
    </message>
    <message>
        <source>HINT_fractColorize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colorize&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;This option lets you add a color tint to the image. Select a color by double-clicking on the color plate or pick from the image with the eyedropper that is activated by a left-click on the plate. &lt;br&gt;Adjust the degree of color mixing. The max value gives a monotone (single color) effect.</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colorize</translation>
    </message>
    <message>
        <source>HINT_fractColorVal</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Add a color tint to the image. You can select a color from the dialog box which opens by double-clicking on the color plate or pick from the image with the eyedropper that is activated with a single click on the plate.</translation>
    </message>
    <message>
        <source>Hue</source>
        <comment>group name</comment>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Shift Hue In Light</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>HINT_hueWhiteShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Shift in Light&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes only light pixels.</translation>
    </message>
    <message>
        <source>Shift Hue In Dark</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>HINT_hueBlackShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Shift in Dark&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes only dark pixels.</translation>
    </message>
    <message>
        <source>Shift Hue Total</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>HINT_hueShiftHue</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Total Shift&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter adjusts all the colors in the image.</translation>
    </message>
    <message>
        <source>Noise</source>
        <comment>group name</comment>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>HINT_noiseAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensity&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter sets the strength of the hatching effect.</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Stroke Length</translation>
    </message>
    <message>
        <source>HINT_noiseSmooth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stroke Length&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes the length of the strokes that allows you to achieve different results: from stippling with dots to hatching with long straight lines.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>HINT_noiseAngle</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter sets the pitch angle of the strokes (in degrees).</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>No web browser could open this page:
%1</translation>
    </message>
    <message>
        <source>No file manager could open this folder:
%1</source>
        <translation>No file manager could open this folder:
%1</translation>
    </message>
</context>
</TS>
