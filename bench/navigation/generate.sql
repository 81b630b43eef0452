-- A large catalogue for the navigation benchmark: a tree of 20 categories with 100
-- classification nodes each (2,020 nodes), 40,000 variables (2,000 per category, 20
-- per category and classification) with their own units, and 200,000 records.
CREATE TABLE Dimension (ID INTEGER, Name VARCHAR(50));
INSERT INTO Dimension VALUES (688, 'Gas'), (690, 'Classification'), (692, 'Category'), (693, 'Measure');

CREATE TABLE DimensionInstance (ID INTEGER, Dimension_ID INTEGER, name VARCHAR(100),
    DIM_INST_UID VARCHAR(38), DIM_INST_ID INTEGER, GWP DOUBLE);
-- Categories 1 to 20, classifications 101 to 200, gas 300, measure 400.
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 20)
INSERT INTO DimensionInstance SELECT x, 692, 'Category ' || printf('%02d', x),
    '{00000000-0000-0000-0000-' || printf('%012d', x) || '}', NULL, NULL FROM c;
WITH RECURSIVE c(x) AS (SELECT 101 UNION ALL SELECT x + 1 FROM c WHERE x < 200)
INSERT INTO DimensionInstance SELECT x, 690, 'Classification ' || printf('%03d', x),
    '{00000000-0000-0000-0000-' || printf('%012d', x) || '}', NULL, NULL FROM c;
INSERT INTO DimensionInstance VALUES (300, 688, 'CH4', '{00000000-0000-0000-0000-000000000300}', NULL, 21);
INSERT INTO DimensionInstance VALUES (400, 693, 'Emissions', '{00000000-0000-0000-0000-000000000400}', NULL, NULL);

CREATE TABLE NavigationTree (TreenodeID INTEGER, parentID INTEGER, "Order" INTEGER,
    DIMENSIONINSTANCEUID VARCHAR(38), prefix VARCHAR(20), TYPE INTEGER);
-- Node x (1 to 20): category x; node 100 * x + k (k 1 to 100): classification 100 + k under it.
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 20)
INSERT INTO NavigationTree SELECT x, NULL, x, '{00000000-0000-0000-0000-' || printf('%012d', x) || '}',
    CAST(x AS TEXT), 0 FROM c;
WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c WHERE x < 1999)
INSERT INTO NavigationTree SELECT 100 * (1 + x / 100) + 1 + x % 100, 1 + x / 100, 1 + x % 100,
    '{00000000-0000-0000-0000-' || printf('%012d', 101 + x % 100) || '}', NULL, 1 FROM c;

CREATE TABLE Unit (ID INTEGER, Name VARCHAR(50), Type VARCHAR(20));
INSERT INTO Unit VALUES (1, 'kt', 'mass'), (2, 't', 'mass'), (3, 'Gg', 'mass');
CREATE TABLE UNIT_CONVERSION (UNIT_ID_FROM_UNIT INTEGER, UNIT_ID INTEGER, MULTIPLIER DOUBLE);
INSERT INTO UNIT_CONVERSION VALUES (1, 2, 1000), (1, 3, 1), (2, 1, 0.001), (3, 1, 1);

CREATE TABLE Variable (ID INTEGER, Name VARCHAR(100), CAT_ID INTEGER, CLS_ID INTEGER,
    GAS_ID INTEGER, MEASURE_ID INTEGER, PAR_ID INTEGER, AWMS_ID INTEGER, UNIT_ID INTEGER,
    VALUE_TYPE VARCHAR(20), VARIABLE_TYPE VARCHAR(20));
WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c WHERE x < 39999)
INSERT INTO Variable SELECT x + 1,
    'Category ' || printf('%02d', 1 + x % 20) || ' - Classification ' || printf('%03d', 101 + (x / 20) % 100)
        || ' - CH4 emissions ' || printf('%05d', x + 1),
    1 + x % 20, 101 + (x / 20) % 100, 300, 400, NULL, NULL, 1 + x % 3, 'DOUBLE_VALUE',
    CASE WHEN x % 10 = 0 THEN 'CRF_CS_VAR' ELSE 'CRF_VAR' END FROM c;

CREATE TABLE Party (id INTEGER, isocode VARCHAR(5), name VARCHAR(100), base_year_fccc VARCHAR(10));
INSERT INTO Party VALUES (1, 'P1', 'Party 1', '1990');
CREATE TABLE Inv_year (id INTEGER, year VARCHAR(20));
INSERT INTO Inv_year VALUES (1, '1990');
CREATE TABLE Infosource (id INTEGER, party_id INTEGER, submission_year VARCHAR(4),
    version_no VARCHAR(10), INFOSOURCE_TYPE VARCHAR(50), CV_ENERGY_REFERENCE_APPROACH VARCHAR(10));
INSERT INTO Infosource VALUES (1, 1, '2051', '1', 'Latest submission value', 'NCV');
CREATE TABLE Record (id INTEGER, infosource_id INTEGER, inv_year_id INTEGER, variable_id INTEGER,
    unit_id INTEGER, num_value DOUBLE, String_value VARCHAR(255), NK VARCHAR(20),
    Method VARCHAR(20), EF_used VARCHAR(20));
WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c WHERE x < 199999)
INSERT INTO Record SELECT x + 1, 1, 1, 1 + x % 40000, 1 + x % 3, x / 10.0, NULL, NULL, NULL, NULL FROM c;
