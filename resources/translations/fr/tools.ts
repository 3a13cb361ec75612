<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BrushTool</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Post processing changes the scale, it&apos;s not support by tool</source>
        <translation>Impossible d&apos;utiliser l&apos;outil après un redimensionnement (option «&#xa0;Adapter l&apos;image au cadre&#xa0;» du cadre). 
Veuillez désactiver cette option, utiliser l&apos;outil, puis cocher à nouveau la case.  </translation>
    </message>
</context>
<context>
    <name>Brushes</name>
    <message>
        <source>Brush size, px</source>
        <translation>Taille, px</translation>
    </message>
    <message>
        <source>BRUSH_SIZE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La largeur maximale d&apos;un trait tracé avec l&apos;outil.</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <translation>Dureté,&#xa0;%</translation>
    </message>
    <message>
        <source>HARDNESS_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dureté&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le degré de flou du bord extérieur. Plus la valeur est élevée, plus le bord du pinceau est net.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>Common</comment>
        <translation>Force,&#xa0;%</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Force&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;intensité de l&apos;effet Assombrir.    </translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Force&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;intensité de l&apos;effet Éclaircir.    </translation>
    </message>
    <message>
        <source>Range</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Plage</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Plage&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La manière dont les pixels sont traités&#xa0;:&lt;br&gt;&lt;b&gt;Tons foncés&lt;/b&gt;. Les zones sombres sont plus traitées que les zones claires.&lt;br&gt;&lt;b&gt;Tons moyens&lt;/b&gt;. Le pinceau agit autant sur les zones claires que sur les zones sombres.&lt;br&gt;&lt;b&gt;Tons clairs&lt;/b&gt;. Les zones claires de l&apos;image sont plus traitées que les zones sombres.</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Plage&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La manière dont les pixels sont traités&#xa0;:&lt;br&gt;&lt;b&gt;Tons foncés&lt;/b&gt;. Les zones sombres sont plus traitées que les zones claires.&lt;br&gt;&lt;b&gt;Tons moyens&lt;/b&gt;. Le pinceau agit autant sur les zones claires que sur les zones sombres.&lt;br&gt;&lt;b&gt;Tons clairs&lt;/b&gt;. Les zones claires de l&apos;image sont plus traitées que les zones sombres.</translation>
    </message>
    <message>
        <source>Shadows</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Tons foncés</translation>
    </message>
    <message>
        <source>Midtones</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Highlights</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Tons clairs</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <comment>HistoryBrush</comment>
        <translation>Dureté,&#xa0;%</translation>
    </message>
    <message>
        <source>All_HINT_Hardness</source>
        <comment>HistoryBrush</comment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dureté&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le flou des bords de l&apos;outil. Plus la valeur est élevée, plus le bord du pinceau est net.  </translation>
    </message>
    <message>
        <source>HistoryBrush_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Force&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le degré de restauration de l&apos;état d&apos;origine. Aux valeurs basses, la restauration est moindre et se mêle davantage à l&apos;effet&#xa0;; à 100&#xa0;%, l&apos;image originale est restaurée plus complètement.</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Restaurer l&apos;original</translation>
    </message>
    <message>
        <source>RESTORE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Restaurer l&apos;original&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Si la case est cochée, le pinceau agit sur toutes les modifications, en atténuant l&apos;effet Virn ainsi que le résultat des autres outils de retouche. Si la case est décochée, le pinceau n&apos;agit que sur les modifications faites avec les outils, sans toucher à l&apos;effet Virn.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>SmudgeTool</comment>
        <translation>Force,&#xa0;%</translation>
    </message>
    <message>
        <source>SmudgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Force&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;intensité de l&apos;étalement de la peinture dans le coup de pinceau. Plus la valeur est élevée, plus la couleur est étalée.  </translation>
    </message>
    <message>
        <source>Point Sample</source>
        <translation>Échantillon ponctuel</translation>
    </message>
    <message>
        <source>3 x 3 Average</source>
        <translation>Moyenne 3 x 3</translation>
    </message>
    <message>
        <source>5 x 5 Average</source>
        <translation>Moyenne 5 x 5</translation>
    </message>
    <message>
        <source>11 x 11 Average</source>
        <translation>Moyenne 11 x 11</translation>
    </message>
    <message>
        <source>31 x 31 Average</source>
        <translation>Moyenne 31 x 31</translation>
    </message>
    <message>
        <source>51 x 51 Average</source>
        <translation>Moyenne 51 x 51</translation>
    </message>
    <message>
        <source>Show Sampling Ring</source>
        <translation>Afficher l&apos;anneau de couleur</translation>
    </message>
</context>
<context>
    <name>CropEditor</name>
    <message>
        <source>Shield Color</source>
        <translation>Couleur du voile</translation>
    </message>
    <message>
        <source>HINT_ComponentCurrentColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur du voile&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Couvre la partie de l&apos;image qui sera coupée, d&apos;une couleur et d&apos;une opacité de votre choix. Le résultat n&apos;est pas modifié.</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CropToolUI</name>
    <message>
        <source>Invalid size for crop operation.</source>
        <translation>Le cadre est trop petit&#xa0;: un recadrage doit faire au moins 5 pixels de large et 5 pixels de haut.</translation>
    </message>
    <message>
        <source>Crop area outside of source rectangle.</source>
        <translation>La zone de recadrage est en dehors du rectangle source.</translation>
    </message>
    <message>
        <source>The picture cannot be cropped to this frame: a picture with its kind of samples can be cut only without turning, and only if it has transparency.</source>
        <translation>L&apos;image ne peut pas être recadrée selon ce cadre&#xa0;: une image avec ce type d&apos;échantillons ne peut être coupée que sans rotation, et seulement si elle a de la transparence.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Too small: the effect needs at least %1 pixels on each side, and shows no preview below that.</source>
        <translation>Trop petit&#xa0;: l&apos;effet demande au moins %1 pixels de chaque côté, et n&apos;affiche pas d&apos;aperçu en dessous.</translation>
    </message>
</context>
<context>
    <name>CropToolUIClass</name>
    <message>
        <source>Ratio</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>To fix the size</source>
        <translation>Fixer la taille</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Without restriction</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Recadrage&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Faites glisser le cadre pour le déplacer, à l&apos;extérieur pour le faire pivoter. &lt;b&gt;Maj&lt;/b&gt; conserve sa forme, &lt;b&gt;Alt&lt;/b&gt; son centre&#xa0;; &lt;b&gt;Ctrl&lt;/b&gt; en trace un nouveau.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Crop Tool</source>
        <translation>Outil Recadrage</translation>
    </message>
</context>
</TS>
