<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BrushTool</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Post processing changes the scale, it&apos;s not support by tool</source>
        <translation>Dopo un ridimensionamento (opzione “Adatta immagine alla cornice” in “Cornice”) lo strumento non è utilizzabile. 
Disattiva l&apos;opzione, usa lo strumento e poi riattivala.</translation>
    </message>
</context>
<context>
    <name>Brushes</name>
    <message>
        <source>Brush size, px</source>
        <translation>Dimensione, px</translation>
    </message>
    <message>
        <source>BRUSH_SIZE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La larghezza massima di una linea tracciata con lo strumento.</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <translation>Durezza, %</translation>
    </message>
    <message>
        <source>HARDNESS_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Durezza&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Quanto è sfumato il bordo esterno. Più alto è il valore, più netto è il bordo del pennello.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>Common</comment>
        <translation>Intensità, %</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;intensità dello scurimento.</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;intensità della schiaritura.</translation>
    </message>
    <message>
        <source>Range</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intervallo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il modo in cui vengono elaborati i pixel:&lt;br&gt;&lt;b&gt;Ombre&lt;/b&gt;. Le aree scure vengono elaborate più di quelle chiare.&lt;br&gt;&lt;b&gt;Mezzitoni&lt;/b&gt;. Il pennello agisce allo stesso modo sulle aree chiare e su quelle scure.&lt;br&gt;&lt;b&gt;Luci&lt;/b&gt;. Le aree chiare dell&apos;immagine vengono elaborate più di quelle scure.</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intervallo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il modo in cui vengono elaborati i pixel:&lt;br&gt;&lt;b&gt;Ombre&lt;/b&gt;. Le aree scure vengono elaborate più di quelle chiare.&lt;br&gt;&lt;b&gt;Mezzitoni&lt;/b&gt;. Il pennello agisce allo stesso modo sulle aree chiare e su quelle scure.&lt;br&gt;&lt;b&gt;Luci&lt;/b&gt;. Le aree chiare dell&apos;immagine vengono elaborate più di quelle scure.</translation>
    </message>
    <message>
        <source>Shadows</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Midtones</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Mezzitoni</translation>
    </message>
    <message>
        <source>Highlights</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <comment>HistoryBrush</comment>
        <translation>Durezza, %</translation>
    </message>
    <message>
        <source>All_HINT_Hardness</source>
        <comment>HistoryBrush</comment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Durezza&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Quanto sono sfumati i bordi dello strumento. Più alto è il valore, più netto è il bordo del pennello.</translation>
    </message>
    <message>
        <source>HistoryBrush_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Quanto viene ripristinato lo stato originale. Con valori bassi il ripristino è minore e la fusione con l&apos;effetto maggiore; al 100% l&apos;immagine originale viene ripristinata nel modo più completo.</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Ripristina originale</translation>
    </message>
    <message>
        <source>RESTORE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ripristina originale&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se la casella è selezionata, il pennello agisce su tutte le modifiche: attenua l&apos;effetto Virn e anche il risultato degli altri strumenti di ritocco. Se non è selezionata, il pennello agisce solo sulle modifiche fatte con gli strumenti e lascia intatto l&apos;effetto Virn.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>SmudgeTool</comment>
        <translation>Intensità, %</translation>
    </message>
    <message>
        <source>SmudgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Quanto viene trascinato il colore nella pennellata. Più alto è il valore, più colore viene sfumato.</translation>
    </message>
    <message>
        <source>Point Sample</source>
        <translation>Campione puntiforme</translation>
    </message>
    <message>
        <source>3 x 3 Average</source>
        <translation>Media 3 x 3</translation>
    </message>
    <message>
        <source>5 x 5 Average</source>
        <translation>Media 5 x 5</translation>
    </message>
    <message>
        <source>11 x 11 Average</source>
        <translation>Media 11 x 11</translation>
    </message>
    <message>
        <source>31 x 31 Average</source>
        <translation>Media 31 x 31</translation>
    </message>
    <message>
        <source>51 x 51 Average</source>
        <translation>Media 51 x 51</translation>
    </message>
    <message>
        <source>Show Sampling Ring</source>
        <translation>Mostra anello colore</translation>
    </message>
</context>
<context>
    <name>CropEditor</name>
    <message>
        <source>Shield Color</source>
        <translation>Colore di schermatura</translation>
    </message>
    <message>
        <source>HINT_ComponentCurrentColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore di schermatura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Copre la parte dell&apos;immagine che verrà tagliata con un colore e un&apos;opacità a tua scelta. Il risultato non cambia.</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacità:</translation>
    </message>
</context>
<context>
    <name>CropToolUI</name>
    <message>
        <source>Invalid size for crop operation.</source>
        <translation>Il riquadro è troppo piccolo: un ritaglio deve essere largo almeno 5 pixel e alto almeno 5 pixel.</translation>
    </message>
    <message>
        <source>Crop area outside of source rectangle.</source>
        <translation>L&apos;area di ritaglio è fuori dal rettangolo di origine.</translation>
    </message>
    <message>
        <source>The picture cannot be cropped to this frame: a picture with its kind of samples can be cut only without turning, and only if it has transparency.</source>
        <translation>Impossibile ritagliare l&apos;immagine con questo riquadro: un&apos;immagine con questo tipo di campioni può essere ritagliata solo senza rotazione, e solo se ha trasparenza.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Too small: the effect needs at least %1 pixels on each side, and shows no preview below that.</source>
        <translation>Troppo piccola: l&apos;effetto richiede almeno %1 pixel per lato e sotto questa misura non mostra l&apos;anteprima.</translation>
    </message>
</context>
<context>
    <name>CropToolUIClass</name>
    <message>
        <source>Ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>To fix the size</source>
        <translation>Blocca dimensioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Without restriction</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ritaglia&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Trascina il riquadro per spostarlo, trascina fuori dal riquadro per ruotarlo. &lt;b&gt;Maiusc&lt;/b&gt; ne mantiene la forma, &lt;b&gt;Alt&lt;/b&gt; il centro; &lt;b&gt;Ctrl&lt;/b&gt; ne traccia uno nuovo.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Crop Tool</source>
        <translation>Ritaglio</translation>
    </message>
</context>
</TS>
