<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Redraws a photograph in glowing lines.</source>
        <translation>写真を輝く線で描き直します。</translation>
    </message>
</context>
<context>
    <name>BatchDialogClass</name>
    <message>
        <source>Batch Processing</source>
        <translation>バッチ処理</translation>
    </message>
    <message>
        <source>Source &amp;folders</source>
        <translation>元のフォルダー(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Target folder</source>
        <translation>保存先フォルダー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Your originals are never overwritten.</source>
        <translation>元の画像が上書きされることはありません。</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>プリセット(&amp;P)</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>形式(&amp;O)</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>Read only in part</source>
        <translation>一部のみ読み込み</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>&amp;New Batch</source>
        <translation>新しいバッチ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open Target Folder</source>
        <translation>保存先フォルダーを開く(&amp;D)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;切り抜き&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;枠をドラッグすると移動し、枠の外側をドラッグすると回転します。&lt;b&gt;Shift&lt;/b&gt; キーで縦横比を、&lt;b&gt;Alt&lt;/b&gt; キーで中心を保ちます。&lt;b&gt;Ctrl&lt;/b&gt; キーで新しい枠を描きます。</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>実行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>NIRAX web-site</source>
        <translation>NIRAX ウェブサイト(&amp;W)</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>オプション(&amp;T)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>最近使ったファイルをクリア(&amp;L)</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>%1 ホームページ(&amp;P)...</translation>
    </message>
    <message>
        <source>Batch processing...</source>
        <translation>バッチ処理(&amp;B)...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translation>%1 ヘルプ(&amp;H)...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translation>%1 のバージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 を終了(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット(&amp;P)</translation>
    </message>
    <message>
        <source>Load preset...</source>
        <translation>プリセットを読み込む(&amp;L)...</translation>
    </message>
    <message>
        <source>Save preset...</source>
        <translation>プリセットを保存(&amp;S)...</translation>
    </message>
</context>
<context>
    <name>Nirax::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 のバージョン情報</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Qt %1 で構築</translation>
    </message>
</context>
<context>
    <name>Nirax::BatchDialog</name>
    <message>
        <source>The batch has been stopped</source>
        <translation>バッチ処理を停止しました</translation>
    </message>
    <message>
        <source>The batch has been canceled</source>
        <translation>バッチ処理をキャンセルしました</translation>
    </message>
    <message>
        <source>The batch is finished</source>
        <translation>バッチ処理が完了しました</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>「%1」: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n picture(s) saved in &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n 枚中 %1 枚の画像を「%2」に保存しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>所要時間: %1</translation>
    </message>
    <message>
        <source>Current settings</source>
        <translation>現在の設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add a Source Folder</source>
        <translation>元のフォルダーを追加</translation>
    </message>
    <message>
        <source>Choose the Target Folder</source>
        <translation>保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>There are no pictures in the source folders.</source>
        <translation>元のフォルダーに画像がありません。</translation>
    </message>
    <message>
        <source>The target folder cannot be made, as &quot;%1&quot; is not a folder.</source>
        <translation>「%1」はフォルダーではないため、保存先フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The target folder &quot;%1&quot; is write-protected.</source>
        <translation>保存先フォルダー「%1」は書き込み禁止です。</translation>
    </message>
    <message>
        <source>The target folder cannot be made in &quot;%1&quot;, which is write-protected.</source>
        <translation>「%1」は書き込み禁止のため、その中に保存先フォルダーを作成できません。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the target folder would be replaced.</source>
        <translation>
            <numerusform>保存先フォルダーにある %n 個のファイルが置き換えられます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>画像 %1 / %2</translation>
    </message>
</context>
<context>
    <name>Nirax::Decorator</name>
    <message>
        <source>Error opening texture library</source>
        <translation>テクスチャライブラリを開けません</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>処理エラー</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Choose another texture or picture for it, or switch it off.</source>
        <translation>装飾を適用できません。別のテクスチャや画像を選ぶか、装飾をオフにしてください。</translation>
    </message>
</context>
<context>
    <name>Nirax::FileCommands</name>
    <message>
        <source>Load Warning</source>
        <translation>読み込みの警告</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was opened.</source>
        <translation>「%1」を開きました。</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>保存エラー</translation>
    </message>
    <message>
        <source>The result for &quot;%1&quot; has not been saved. Save it now?</source>
        <translation>「%1」の結果は保存されていません。今すぐ保存しますか？</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>画像の処理を中断しますか？</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetFile</name>
    <message>
        <source>A value has no valid key.</source>
        <translation>有効なキーのない値があります。</translation>
    </message>
    <message>
        <source>This is not a preset file.</source>
        <translation>これはプリセットファイルではありません。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>ファイルにプリセットがありません。</translation>
    </message>
    <message>
        <source>The file holds more than %1 presets.</source>
        <translation>ファイルのプリセットが %1 個を超えています。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>ファイルに書き込めませんでした。</translation>
    </message>
    <message>
        <source>A text in a preset holds a broken character.</source>
        <translation>プリセットのテキストに壊れた文字が含まれています。</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>プリセットには名前が必要です。</translation>
    </message>
    <message>
        <source>The name of a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>プリセットの名前には「{;}」や「{=}」を含められません。</translation>
    </message>
    <message>
        <source>A text in a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>プリセットのテキストには「{;}」や「{=}」を含められません。</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetPanel</name>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Presets (*.%1)</source>
        <translation>プリセット (*.%1)</translation>
    </message>
    <message>
        <source>%1 (edited)</source>
        <translation>%1 (編集済み)</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>マイプリセット</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>プリセットを保存</translation>
    </message>
    <message>
        <source>Save the current settings as:</source>
        <translation>現在の設定を次の名前で保存:</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; exists already. Replace it?</source>
        <translation>プリセット「%1」は既にあります。置き換えますか？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>プリセット「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete all your own presets, and keep only the built-in ones?</source>
        <translation>独自のプリセットをすべて削除し、組み込みのプリセットだけを残しますか？</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>プリセットの読み込み</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>プリセットの書き出し</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported.
%2</source>
        <translation>「%1」を読み込めません。
%2</translation>
    </message>
    <message>
        <source>You have all the presets of &quot;%1&quot; already.</source>
        <translation>「%1」のプリセットはすべて既にあります。</translation>
    </message>
    <message>
        <source>The presets cannot be exported to &quot;%1&quot;.
%2</source>
        <translation>プリセットを「%1」に書き出せません。
%2</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetStore</name>
    <message>
        <source>&quot;%1&quot; is a built-in preset. Please choose another name.</source>
        <translation>「%1」は組み込みのプリセットです。別の名前を選んでください。</translation>
    </message>
</context>
<context>
    <name>Nirax::Retoucher</name>
    <message>
        <source>Change the result by brushes will be lost, continue?</source>
        <translation>ブラシで加えた変更は失われます。続けますか？</translation>
    </message>
    <message>
        <source>Yes runs the effect again with the new settings. Save as Shown saves the picture on screen, with its brush work and the settings of its last run, without the newer changes.</source>
        <translation>「はい」を選ぶと、新しい設定でエフェクトを再実行します。「表示どおりに保存」を選ぶと、画面上の画像をブラシでの作業と前回実行時の設定のまま保存し、その後の変更は含めません。</translation>
    </message>
    <message>
        <source>Save as Shown</source>
        <translation>表示どおりに保存</translation>
    </message>
</context>
<context>
    <name>Nirax::Workbench</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>「%1」を開けません。</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>The picture is too small. The effect needs at least %1 pixels on each side.</source>
        <translation>画像が小さすぎます。このエフェクトには、各辺に %1 ピクセル以上が必要です。</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>処理エラー</translation>
    </message>
    <message>
        <source>There is not enough memory to process the picture. A lower processing size limit in the options may help.</source>
        <translation>画像を処理するためのメモリが足りません。オプションで処理サイズの上限を下げると解決する場合があります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved.</source>
        <translation>「%1」を保存できません。</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>保存エラー</translation>
    </message>
</context>
<context>
    <name>OptionsUI</name>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>インターフェースの倍率</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>インターフェースのテーマ</translation>
    </message>
    <message>
        <source>Preview window size (pixels)</source>
        <translation>プレビューウィンドウのサイズ (ピクセル)</translation>
    </message>
    <message>
        <source>Processing size limit (megapixels)</source>
        <translation>処理サイズの上限 (メガピクセル)</translation>
    </message>
    <message>
        <source>Initial Scale</source>
        <translation>初期表示倍率</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>ヒントパネル</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>設定パネルの下</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>画像ウィンドウの下</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Use OS File Dialog</source>
        <translation>OS のファイルダイアログを使用</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>コントロールパネルを固定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>初期設定</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>%1 pixels</source>
        <translation>%1 ピクセル</translation>
    </message>
    <message>
        <source>%1 pixels, processed at %2</source>
        <translation>%1 ピクセル (%2 で処理)</translation>
    </message>
    <message>
        <source>Saved as shown, with the settings of its last run: %1</source>
        <translation>前回実行時の設定で表示どおりに保存しました: %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>保存しました: %1</translation>
    </message>
    <message>
        <source>PDF saved: %1</source>
        <translation>PDFを保存しました: %1</translation>
    </message>
    <message>
        <source>HINT_Empty</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ようこそ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;まず画像を開いてください。コントロールにマウスポインターを合わせると、その働きがここに表示されます。</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;並べて表示&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;左にビフォー、右にアフターを連動して表示します。どちらか一方をドラッグまたはズームすると細部を確認できます。結果を残すには &lt;b&gt;保存&lt;/b&gt; を押してください。</translation>
    </message>
    <message>
        <source>HINT_Result</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;結果&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;ビフォー&lt;/b&gt; と比べて、残す場合は &lt;b&gt;保存&lt;/b&gt; を押してください。設定を変更するとプレビューに戻ります。</translation>
    </message>
    <message>
        <source>HINT_Previewing</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;プレビュー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;設定の変更に合わせて、枠の中にエフェクトを表示します。枠をドラッグすると別の部分を確認できます。画像全体を処理するには &lt;b&gt;実行&lt;/b&gt; を押してください。</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>HINT_Open</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;開く&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像を開きます。ウィンドウにファイルをドロップしても開けます。</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>HINT_Save</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;保存&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;開いたファイルの元のサイズで結果を保存します。設定が変更されている場合は、先にエフェクトを実行します。</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>画像を印刷</translation>
    </message>
    <message>
        <source>HINT_Print</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;印刷&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;結果を 1 ページに、またはポスターとして印刷します。</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>バッチ処理</translation>
    </message>
    <message>
        <source>HINT_Batch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;バッチ処理&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;フォルダー内のすべての画像にプリセットを適用します。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消し</translation>
    </message>
    <message>
        <source>HINT_Undo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;取り消し&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;最後のブラシストロークを取り消します。</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>HINT_Redo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;やり直し&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;取り消したブラシストロークを元に戻します。</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>HINT_Run</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;実行&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像全体にエフェクトを適用し、結果を &lt;b&gt;アフター&lt;/b&gt; タブに表示します。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>HINT_Options</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;オプション&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;言語、テーマ、プレビューのサイズなどを変更します。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>HINT_Help</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ヘルプ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;簡単なガイドをブラウザーで開きます。</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>HINT_Link</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ホームページ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このプログラムのウェブページをブラウザーで開きます。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>HINT_About</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;バージョン情報&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;このプログラムのバージョンを表示します。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>HINT_PreviewTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;プレビュー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;枠の中にエフェクトを表示します。枠をドラッグするか、移動先をダブルクリックしてください。枠の中でマウスボタンを押し続けると元の画像が表示されます。</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手のひら</translation>
    </message>
    <message>
        <source>HINT_HandTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;手のひら&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ドラッグして画像をスクロールします。どのツールでも &lt;b&gt;Space&lt;/b&gt; キーを押している間は同じ操作ができます。</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>HINT_ZoomTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ズーム&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;クリックで拡大し、&lt;b&gt;Alt&lt;/b&gt; キーを押しながらクリックで縮小します。&lt;b&gt;+&lt;/b&gt; キーと &lt;b&gt;-&lt;/b&gt; キーはどのツールでも使えます。</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;切り抜き&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;移動、サイズ変更、回転ができる枠に合わせて画像を切り抜きます。後から切り抜き直すと、切り取った部分を戻すこともできます。</translation>
    </message>
    <message>
        <source>History Brush</source>
        <translation>ヒストリーブラシ</translation>
    </message>
    <message>
        <source>HINT_HistoryTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ヒストリーブラシ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ほかのブラシを使う前の結果、または元の画像を描き戻します。画像を &lt;b&gt;右クリック&lt;/b&gt; すると設定が表示され、&lt;b&gt;[&lt;/b&gt; キーと &lt;b&gt;]&lt;/b&gt; キーでサイズを変更できます。</translation>
    </message>
    <message>
        <source>Smudge</source>
        <translation>指先</translation>
    </message>
    <message>
        <source>HINT_SmudgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;指先&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;濡れた絵の具を指でなぞるように色を引き延ばします。画像を &lt;b&gt;右クリック&lt;/b&gt; すると設定が表示され、&lt;b&gt;[&lt;/b&gt; キーと &lt;b&gt;]&lt;/b&gt; キーでサイズを変更できます。</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>覆い焼き</translation>
    </message>
    <message>
        <source>HINT_DodgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;覆い焼き&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;塗った部分の結果を明るくします。画像を &lt;b&gt;右クリック&lt;/b&gt; すると設定が表示され、&lt;b&gt;[&lt;/b&gt; キーと &lt;b&gt;]&lt;/b&gt; キーでサイズを変更できます。</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>焼き込み</translation>
    </message>
    <message>
        <source>HINT_BurnTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;焼き込み&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;塗った部分の結果を暗くします。画像を &lt;b&gt;右クリック&lt;/b&gt; すると設定が表示され、&lt;b&gt;[&lt;/b&gt; キーと &lt;b&gt;]&lt;/b&gt; キーでサイズを変更できます。</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>ビフォー</translation>
    </message>
    <message>
        <source>HINT_Before</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ビフォー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;元の画像に、現在の設定のプレビューを重ねて表示します。</translation>
    </message>
    <message>
        <source>After</source>
        <translation>アフター</translation>
    </message>
    <message>
        <source>HINT_After</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;アフター&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;前回の実行の結果です。</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>並べて表示</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;並べて表示&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ビフォーとアフターを並べて表示します。両方が連動して移動、ズームします。</translation>
    </message>
    <message>
        <source>Fold or unfold the control panel</source>
        <translation>コントロールパネルの折りたたみ/展開</translation>
    </message>
    <message>
        <source>Redraw a photo in glowing lines</source>
        <translation>写真を輝く線で描き直します</translation>
    </message>
    <message>
        <source>Drop a picture on this window, or choose one.</source>
        <translation>このウィンドウに画像をドロップするか、画像を選んでください。</translation>
    </message>
    <message>
        <source>Open a Picture...</source>
        <translation>画像を開く...</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>ナビゲーター</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>装飾</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>エクスプレス</translation>
    </message>
    <message>
        <source>HINT_Express</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;エクスプレス&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;プリセットと 5 つの主要なコントロールだけを表示します。すべての設定を使うにはオフにしてください。</translation>
    </message>
</context>
<context>
    <name>PresetPanelClass</name>
    <message>
        <source>HINT_Presets</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;プリセット&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;サムネイルをクリックすると、その設定が使われます。各サムネイルには、開いている画像にそのプリセットを適用した様子が表示されます。</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>プリセットを保存</translation>
    </message>
    <message>
        <source>HINT_PresetSave</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;プリセットを保存&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;現在の設定に名前を付けて保存します。</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>プリセットを削除</translation>
    </message>
    <message>
        <source>HINT_PresetDelete</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;プリセットを削除&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;選んだプリセットを削除します。組み込みのプリセットは削除できません。</translation>
    </message>
    <message>
        <source>Reset the list</source>
        <translation>リストをリセット</translation>
    </message>
    <message>
        <source>HINT_PresetReset</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;リストをリセット&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;独自のプリセットをすべて削除し、組み込みのプリセットだけを残します。</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>プリセットの読み込み</translation>
    </message>
    <message>
        <source>HINT_PresetImport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;プリセットの読み込み&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ファイル内のプリセットをリストに追加します。既存の独自プリセットが置き換えられることはありません。</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>プリセットの書き出し</translation>
    </message>
    <message>
        <source>HINT_PresetExport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;プリセットの書き出し&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;独自のプリセットをファイルに書き出します。バックアップやほかの人との共有に使えます。</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Default</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>Soft Glow</source>
        <translation>柔らかな光彩</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>ネオン</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>シルク</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>霜</translation>
    </message>
    <message>
        <source>Silver Wire</source>
        <translation>シルバーワイヤー</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>オーロラ</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>インク</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>パステル</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>鉛筆</translation>
    </message>
    <message>
        <source>Etching</source>
        <translation>エッチング</translation>
    </message>
</context>
<context>
    <name>TVirnActionSet</name>
    <message>
        <source>Publish</source>
        <translation>公開(&amp;U)</translation>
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
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <translation>ディテール</translation>
    </message>
    <message>
        <source>HINT_fractAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ディテール&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; 描画を構成する線の量を決めます。</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <translation>光彩の強さ</translation>
    </message>
    <message>
        <source>HINT_fractSigma</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;光彩の強さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;光彩効果の強さと明るさを調整します。</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <translation>画像のぼかし</translation>
    </message>
    <message>
        <source>HINT_fractRadius</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;画像のぼかし&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像を滑らかにする度合いを変更します。画像が単純化され、元の画像のエッジや輪郭が結果に与える影響が小さくなります。</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <translation>暗さ</translation>
    </message>
    <message>
        <source>HINT_fractLevel</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;暗さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像に暗い階調を加え、領域を黒で塗りつぶします。</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <translation>ディテールのシャープ</translation>
    </message>
    <message>
        <source>HINT_fractFineDetail</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ディテールのシャープ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;線のシャープさを強めます。</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>HINT_fractInvert</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;反転&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; いずれかのパラメーターグループでこのチェックボックスをオンにすると、画像がよりぼやけて見え、&lt;b&gt;暗さ&lt;/b&gt; は明るくする働きになります。両方のチェックボックスをオンにして二重に反転すると、明るい光の線が暗い輪郭線に変わります。</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>ブースト</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <comment>Additional</comment>
        <translation>追加のディテール</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <comment>Additional</comment>
        <translation>追加の光彩の強さ</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <comment>Additional</comment>
        <translation>追加の画像のぼかし</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <comment>Additional</comment>
        <translation>追加の暗さ</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <comment>Additional</comment>
        <translation>追加のディテールのシャープ</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <comment>Additional</comment>
        <translation>追加の反転</translation>
    </message>
    <message>
        <source>Correction</source>
        <comment>tab name</comment>
        <translation>補正</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>HINT_fractBrightness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;明るさ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像の照らされ方を決めます。値を大きくすると画像が明るくなり、小さくすると暗くなります。</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>HINT_fractContrast</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;コントラスト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像の明るい部分と暗い部分の差を、0 より大きい値では強め、0 より小さい値では弱めます。</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>HINT_fractSaturation</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;彩度&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;色の鮮やかさを、無彩色のグレーから最も鮮やかな色まで変更します。</translation>
    </message>
    <message>
        <source>HINT_fractColorize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;色付け&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像に色味を加えます。カラー見本をダブルクリックして色を選ぶか、見本を左クリックして有効にしたスポイトで画像から色を拾います。&lt;br&gt;色を混ぜる度合いを調整します。最大値にするとモノトーン (単色) になります。</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>色付け</translation>
    </message>
    <message>
        <source>HINT_fractColorVal</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像に色味を加えます。カラー見本をダブルクリックすると開くダイアログで色を選ぶか、見本を 1 回クリックして有効にしたスポイトで画像から色を拾います。</translation>
    </message>
    <message>
        <source>Hue</source>
        <comment>group name</comment>
        <translation>色相</translation>
    </message>
    <message>
        <source>Shift Hue In Light</source>
        <translation>ハイライトのシフト</translation>
    </message>
    <message>
        <source>HINT_hueWhiteShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ハイライトのシフト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;明るいピクセルだけを変更します。</translation>
    </message>
    <message>
        <source>Shift Hue In Dark</source>
        <translation>シャドウのシフト</translation>
    </message>
    <message>
        <source>HINT_hueBlackShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;シャドウのシフト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;暗いピクセルだけを変更します。</translation>
    </message>
    <message>
        <source>Shift Hue Total</source>
        <translation>全体のシフト</translation>
    </message>
    <message>
        <source>HINT_hueShiftHue</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;全体のシフト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像のすべての色を調整します。</translation>
    </message>
    <message>
        <source>Noise</source>
        <comment>group name</comment>
        <translation>ハッチング</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>HINT_noiseAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ハッチング効果の強さを設定します。</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>ストロークの長さ</translation>
    </message>
    <message>
        <source>HINT_noiseSmooth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ストロークの長さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ストロークの長さを変更します。点描から長い直線のハッチングまで、さまざまな結果が得られます。</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>HINT_noiseAngle</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ストロークの傾きの角度 (度) を設定します。</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>このページを開けるウェブブラウザーがありません:
%1</translation>
    </message>
    <message>
        <source>No file manager could open this folder:
%1</source>
        <translation>このフォルダーを開けるファイルマネージャーがありません:
%1</translation>
    </message>
</context>
</TS>
